; A 64-bit installer for a 64-bit program: it runs where 32-bit programs may not (a 64-bit
; Windows without its 32-bit layer, wine without wine32), and writes the 64-bit registry.
Target amd64-unicode

!include "LogicLib.nsh"
!include "FileFunc.nsh"

; Removes a key once nothing of anyone's is left in it: no default value, no other value and no
; subkey. An extension's key may hold another program's association, which stays.
!macro QuillmereDeleteKeyIfEmpty KEY
  ClearErrors
  ReadRegStr $0 SHCTX "${KEY}" ""
  EnumRegValue $1 SHCTX "${KEY}" 0
  EnumRegValue $2 SHCTX "${KEY}" 1
  EnumRegKey $3 SHCTX "${KEY}" 0
  ${If} "$0$1$2$3" == ""
    DeleteRegKey SHCTX "${KEY}"
  ${EndIf}
!macroend
