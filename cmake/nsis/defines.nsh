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

; The installer speaks the user's language: CPack's page set loads every MUI language, ours among
; them (English, German, French, Spanish, Brazilian Portuguese, Italian, Polish, Russian, Turkish,
; Simplified Chinese, Japanese, Indonesian, Arabic), and NSIS picks the user's. Our own words are
; given for each by its language id, since the languages load after this part.
LangString QuillmereRecordingType 1033 "Voice recording"
LangString QuillmereRecordingType 1031 "Sprachaufnahme"
LangString QuillmereRecordingType 1036 "Enregistrement vocal"
LangString QuillmereRecordingType 1034 "Grabación de voz"
LangString QuillmereRecordingType 3082 "Grabación de voz"
LangString QuillmereRecordingType 1046 "Gravação de voz"
LangString QuillmereRecordingType 1040 "Registrazione vocale"
LangString QuillmereRecordingType 1045 "Nagranie głosowe"
LangString QuillmereRecordingType 1049 "Голосовая запись"
LangString QuillmereRecordingType 1055 "Ses kaydı"
LangString QuillmereRecordingType 2052 "语音录音"
LangString QuillmereRecordingType 1041 "音声録音"
LangString QuillmereRecordingType 1057 "Rekaman suara"
LangString QuillmereRecordingType 1025 "تسجيل صوتيّ"
