  ; A 64-bit program for every user of the machine: its registry entries go where 64-bit Windows
  ; looks for them, its shortcut into the Start menu all users share.
  SetRegView 64
  SetShellVarContext all
