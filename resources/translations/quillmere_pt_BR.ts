<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AddFilesCommand</name>
    <message>
        <source>Add File(s) - Hold Ctrl to select multiple files</source>
        <translation>Adicionar arquivo(s) – segure Ctrl para selecionar vários arquivos</translation>
    </message>
    <message>
        <source>You&apos;ve selected too many files to add.<byte value="xd"/><byte value="xd"/>Please try adding via the &quot;Add All&quot; button.</source>
        <translation>Você selecionou arquivos demais para adicionar.<byte value="xd"/><byte value="xd"/>Tente adicioná-los pelo botão &quot;Adicionar todos os arquivos AMR da pasta&quot;.</translation>
    </message>
    <message>
        <source>AMR Files</source>
        <translation>Arquivos AMR</translation>
    </message>
    <message>
        <source>Voice recordings</source>
        <translation>Gravações de voz</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>AddFolderCommand</name>
    <message>
        <source>Enter file extension to load:<byte value="xd"/><byte value="xd"/>(* for all files, txt for all txt files, doc for all doc files, etc.)</source>
        <translation>Digite a extensão dos arquivos a carregar:<byte value="xd"/><byte value="xd"/>(* para todos os arquivos, txt para todos os arquivos txt, doc para todos os arquivos doc etc.)</translation>
    </message>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
</context>
<context>
    <name>BatchConversion</name>
    <message>
        <source>Try &apos;quillmere --help&apos;.</source>
        <translation>Tente &apos;quillmere --help&apos;.</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opção desconhecida %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 precisa de um valor</translation>
    </message>
    <message>
        <source>--bitrate %1 is not a number of kilobits per second</source>
        <translation>--bitrate %1 não é um número de kilobits por segundo</translation>
    </message>
    <message>
        <source>--output-folder %1 is not a folder</source>
        <translation>--output-folder %1 não é uma pasta</translation>
    </message>
    <message>
        <source>--files-from needs a list file, or - for standard input</source>
        <translation>--files-from precisa de um arquivo de lista, ou - para a entrada padrão</translation>
    </message>
    <message>
        <source>--shard-count %1 is not a number of 1 or more</source>
        <translation>--shard-count %1 não é um número igual ou maior que 1</translation>
    </message>
    <message>
        <source>--extension needs an extension, or * for every file</source>
        <translation>--extension precisa de uma extensão, ou * para todos os arquivos</translation>
    </message>
    <message>
        <source>--jobs %1 is not a number of 1 or more</source>
        <translation>--jobs %1 não é um número igual ou maior que 1</translation>
    </message>
    <message>
        <source>no file or folder to convert</source>
        <translation>nenhum arquivo ou pasta para converter</translation>
    </message>
    <message>
        <source>--keep-folders needs --output-folder</source>
        <translation>--keep-folders precisa de --output-folder</translation>
    </message>
    <message>
        <source>--null needs --files-from</source>
        <translation>--null precisa de --files-from</translation>
    </message>
    <message>
        <source>--shard with --output-folder needs --keep-folders, or two recordings of one name in different parts would take one MP3 name</source>
        <translation>--shard com --output-folder precisa de --keep-folders; caso contrário, duas gravações de mesmo nome em partes diferentes ficariam com o mesmo nome de MP3</translation>
    </message>
    <message>
        <source>--shard-count goes with --shard auto</source>
        <translation>--shard-count é usado junto com --shard auto</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 não existe</translation>
    </message>
    <message>
        <source>taking part %1 of %2 (%3)</source>
        <translation>processando a parte %1 de %2 (%3)</translation>
    </message>
    <message>
        <source>the output folder %1 cannot be made: %2</source>
        <translation>não é possível criar a pasta de saída %1: %2</translation>
    </message>
    <message>
        <source>made the output folder %1</source>
        <translation>pasta de saída %1 criada</translation>
    </message>
    <message>
        <source>left out %1: %2</source>
        <translation>ignorando %1: %2</translation>
    </message>
    <message>
        <source>no recordings found in %1</source>
        <translation>nenhuma gravação encontrada em %1</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written to: %2. Nothing was converted.</source>
        <translation>não é possível gravar na pasta %1: %2. Nada foi convertido.</translation>
    </message>
    <message>
        <source>output closed</source>
        <translation>saída fechada</translation>
    </message>
    <message>
        <source>output failed</source>
        <translation>falha na saída</translation>
    </message>
    <message>
        <source>interrupted</source>
        <translation>interrompido</translation>
    </message>
    <message>
        <source>%1; %2 converted before the stop</source>
        <translation>%1; convertidos antes da interrupção: %2</translation>
    </message>
    <message>
        <source>standard output cannot be written: %1</source>
        <translation>não é possível gravar na saída padrão: %1</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 must be the first argument</source>
        <translation>%1 precisa ser o primeiro argumento</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opção desconhecida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Try &apos;quillmere --help&apos; for more information.</source>
        <translation>Tente &apos;quillmere --help&apos; para mais informações.</translation>
    </message>
    <message>
        <source>Usage: quillmere [FILE|FOLDER]...
       quillmere --convert [--bitrate KBPS] [--output-folder DIR]
                 [--extension EXT] [--jobs N] [--keep-folders]
                 [--files-from LIST [--null]] [--shard K/N|auto]
                 [--skip-done] [--even-loudness] [--json] [--language CODE]
                 PATH...

Converts voice recordings (AMR, AAC, Opus, Vorbis, WAV) to MP3.

Without --convert, opens the Quillmere window. The files and folders given
join its list as if they had been dropped on it: a file as it is, a folder
with every file in it and below it.

With --convert, converts without a window the files given, and in each
folder given every file below it that ends in .EXT, printing one line per
file:
  --bitrate KBPS       MP3 bitrate, a number of kilobits per second such
                       as 64 (default 128); a number no MP3 has gives
                       the nearest one that it has; at 32 and below every
                       MP3 is mono
  --output-folder DIR  put every MP3 into DIR (default: beside its source);
                       a missing DIR is made
  --keep-folders       with --output-folder, put each MP3 as far below DIR
                       as its recording lies below the folder given
  --extension EXT      the extension of the files taken from folders
                       (default: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg and wav; * for every file)
  --jobs N             convert N files at a time (default: one per core)
  --files-from LIST    also convert the files LIST names, one path a line
                       (- for standard input; relative paths are taken
                       from the current folder); an entry that is missing
                       or cannot be read is a file that failed
  -0, --null           the paths in LIST end with NUL bytes, as
                       find -print0 writes them
  --shard K/N          convert only the K-th of N parts of the files, each
                       file&apos;s part told by a hash of its path below the
                       folder given (a listed or given file: its path as
                       written), the same on every machine; with
                       --output-folder it needs --keep-folders
  --shard auto         take K and N from a Slurm array task, or from a
                       Kubernetes Indexed Job&apos;s JOB_COMPLETION_INDEX with
  --shard-count N      the number of the job&apos;s completions
  --skip-done          leave a file out when its MP3 was made whole by
                       this program from the same recording (its size
                       and time) at the same bitrate, saying &quot;skipped&quot;;
                       a job started again after a kill converts only
                       what is missing
  --even-loudness      bring each MP3 to a spoken-word loudness (-19 LUFS
                       mono, -16 LUFS stereo), measured over the whole
                       recording first
  --json               print one JSON object per file instead of the
                       lines (source, result, status, a reason code that
                       never changes and its text, seconds, bitrate,
                       kbps, sample_rate, bytes) and a last one with the
                       counts
  --language CODE      speak the language CODE (de, fr, pt_BR...) instead
                       of the system&apos;s; the lines and JSON that scripts
                       read stay the same in every language

Each MP3 is MPEG-1 or MPEG-2 audio at the bitrate asked for (the nearest
one an MP3 has), dated like its recording, with the recording&apos;s date and
title (its container&apos;s, else its file name) in its tag. An hour of speech
takes about 14 MB at 32 kbps, 29 MB at 64 and 58 MB at 128. Results of one
name are numbered in list order (memo.mp3, memo (2).mp3, ...), the same
way every run.

  -h, --help           print this help and exit
      --version        print the version and exit
  --                   what follows is a file or folder, even when it starts
                       with -

Exit status:
  0  everything converted (or the help or version was printed)
  1  some file could not be converted
     (or was left out: a pipe, a device, a link that leads nowhere...),
     or standard output took no more
  2  usage error: an unknown option, a bad value, a missing path or an
     output folder that cannot be made
  130  interrupted (Ctrl-C)
  141  standard output closed (a pipe whose reader ended)
</source>
        <translation>Uso: quillmere [ARQUIVO|PASTA]...
     quillmere --convert [--bitrate KBPS] [--output-folder DIR]
               [--extension EXT] [--jobs N] [--keep-folders]
               [--files-from LIST [--null]] [--shard K/N|auto]
               [--skip-done] [--even-loudness] [--json] [--language CODE] CAMINHO...

Converte gravações de voz (AMR, AAC, Opus, Vorbis, WAV) em MP3.

Sem --convert, abre a janela do Quillmere. Os arquivos e pastas indicados
entram na lista dela como se tivessem sido arrastados para ela: um arquivo
como está, uma pasta com todos os arquivos dentro dela e de suas subpastas.

Com --convert, converte sem janela os arquivos indicados e, em cada pasta
indicada, todos os arquivos dentro dela (e de suas subpastas) cujo nome
termina em .EXT, imprimindo uma linha por arquivo:
  --bitrate KBPS       taxa de bits do MP3, um número de kilobits por segundo
                       como 64 (padrão 128); um número que nenhum MP3 tem
                       resulta no mais próximo que existe;
                       em 32 ou menos, todo MP3 é mono
  --output-folder DIR  coloca cada MP3 em DIR (padrão: ao lado do arquivo de
                       origem); se DIR não existir, ela será criada
  --keep-folders       com --output-folder, coloca cada MP3 em DIR na mesma
                       subpasta em que a gravação está na pasta indicada
  --extension EXT      a extensão dos arquivos tirados das pastas
                       (padrão: amr, awb, 3gp, 3ga, 3gpp, m4a, mp4, qta,
                       opus, oga, ogg e wav; * para todos os arquivos)
  --jobs N             converte N arquivos por vez (padrão: um por núcleo)
  --files-from LIST    converte também os arquivos listados em LIST, um
                       caminho por linha (- para a entrada padrão; caminhos
                       relativos partem da pasta atual); uma entrada que
                       falta ou não pode ser lida conta como arquivo que falhou
  -0, --null           os caminhos em LIST terminam com bytes NUL, como
                       find -print0 os grava
  --shard K/N          converte só a K-ésima de N partes dos arquivos; a
                       parte de cada arquivo é dada por um hash do caminho
                       dele abaixo da pasta indicada (para um arquivo listado
                       ou indicado: o caminho como foi escrito), igual em
                       qualquer máquina; com --output-folder precisa de
                       --keep-folders
  --shard auto         pega K e N de uma tarefa de array do Slurm, ou do
                       JOB_COMPLETION_INDEX de um Indexed Job do Kubernetes com
  --shard-count N      igual ao número de conclusões do job
  --skip-done          deixa de fora um arquivo cujo MP3 foi criado por inteiro
                       por este programa a partir da mesma gravação (mesmo
                       tamanho e data) com a mesma taxa de bits, escrevendo
                       &quot;skipped&quot;; um job reiniciado depois de ser encerrado
                       converte só o que falta
  --even-loudness      levar cada MP3 a um volume de fala (-19 LUFS
                       mono, -16 LUFS estéreo), medido antes em toda
                       a gravação
  --json               imprime um objeto JSON por arquivo em vez das linhas
                       (source, result, status, um código de motivo que nunca
                       muda e seu texto, seconds, bitrate, kbps, sample_rate,
                       bytes) e um último objeto com as contagens
  --language CODE      usa o idioma CODE (de, fr, pt_BR...) em vez do idioma
                       do sistema; as linhas e o JSON lidos por scripts
                       continuam iguais em todos os idiomas

Cada MP3 é áudio MPEG-1 ou MPEG-2 na taxa de bits pedida (a mais próxima que
um MP3 tem), com a mesma data da sua gravação e, na tag, a data e o título da
gravação (os do contêiner, senão o nome do arquivo). Uma hora de fala ocupa
cerca de 14 MB a 32 kbps, 29 MB a 64 e 58 MB a 128. Resultados com o mesmo
nome são numerados na ordem da lista (memo.mp3, memo (2).mp3, ...), do mesmo
jeito em todas as execuções.

  -h, --help           mostra esta ajuda e sai
      --version        mostra a versão e sai
  --                   o que vem depois é um arquivo ou pasta, mesmo que
                       comece com -

Status de saída:
  0  tudo foi convertido (ou a ajuda ou a versão foi exibida)
  1  algum arquivo não pôde ser convertido
     (ou foi deixado de fora: um pipe, um dispositivo, um link que não leva
     a lugar nenhum...), ou a saída padrão não aceitou mais dados
  2  erro de uso: uma opção desconhecida, um valor inválido, um caminho
     ausente ou uma pasta de saída que não pode ser criada
  130  interrompido (Ctrl-C)
  141  saída padrão fechada (um pipe cujo leitor terminou)
</translation>
    </message>
</context>
<context>
    <name>ConversionRun</name>
    <message>
        <source>No files added.</source>
        <translation>Nenhum arquivo adicionado.</translation>
    </message>
    <message>
        <source>Folder does not exist. Please select another folder.</source>
        <translation>A pasta não existe. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>No save option is selected. Please choose &quot;Save results to this folder:&quot; or &quot;Save results in folder of original file&quot;.</source>
        <translation>Nenhuma opção de salvamento está selecionada. Escolha &quot;Salvar os resultados nesta pasta:&quot; ou &quot;Salvar os resultados na pasta do arquivo original&quot;.</translation>
    </message>
    <message>
        <source>Start Converting</source>
        <translation>Iniciar a conversão</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Cannot convert file %1.</source>
        <translation>Não é possível converter o arquivo %1.</translation>
    </message>
    <message>
        <source>Please rename it using characters supported by your Region and Language settings or use simple &apos;abc&apos; characters.</source>
        <translation>Renomeie-o usando caracteres compatíveis com suas configurações de região e idioma ou use caracteres simples como &apos;abc&apos;.</translation>
    </message>
    <message>
        <source>Please wait.. </source>
        <extracomment>Followed by a count that goes up while the run waits for one file.</extracomment>
        <translation>Aguarde.. </translation>
    </message>
    <message>
        <source>Folder %1 does not exist. Create it?</source>
        <translation>A pasta %1 não existe. Deseja criá-la?</translation>
    </message>
    <message>
        <source>The folder %1 cannot be written to: %2. Please select another folder.</source>
        <translation>Não é possível gravar na pasta %1: %2. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>%1 is not a folder. Please select another folder.</source>
        <translation>%1 não é uma pasta. Selecione outra pasta.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made: %2</source>
        <translation>Não foi possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>Processing: </source>
        <extracomment>On the bar, followed by the name of the file the run waits for.</extracomment>
        <translation>Processando: </translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>The folder %1 could not be opened.</source>
        <translation>Não foi possível abrir a pasta %1.</translation>
    </message>
    <message>
        <source>the number after &quot;Please wait..&quot; counts the tenths of a second this file has taken beyond its first five seconds</source>
        <extracomment>Said by a screen reader after the bar&apos;s text, once &quot;Please wait.. &quot; and a count show.</extracomment>
        <translation>o número após &quot;Aguarde..&quot; conta os décimos de segundo que este arquivo levou além dos seus primeiros cinco segundos</translation>
    </message>
</context>
<context>
    <name>ErrorReport</name>
    <message>
        <source>at line %1</source>
        <extracomment>After the program&apos;s name of the procedure that failed; %1 is the line&apos;s number.</extracomment>
        <translation>na linha %1</translation>
    </message>
    <message>
        <source>Please email screenshot of this message to %1</source>
        <translation>Envie uma captura de tela desta mensagem por e-mail para %1</translation>
    </message>
    <message>
        <source>Application Error</source>
        <translation>Erro do aplicativo</translation>
    </message>
</context>
<context>
    <name>FileListModel</name>
    <message>
        <source>Converted to %1</source>
        <extracomment>Beside an entry of the list after a run; followed by the MP3&apos;s name.</extracomment>
        <translation>Convertido em %1</translation>
    </message>
    <message>
        <source>Not converted: %1</source>
        <extracomment>Beside an entry of the list after a run; followed by why.</extracomment>
        <translation>Não convertido: %1</translation>
    </message>
    <message>
        <source>Not converted: the run ended before it</source>
        <translation>Não convertido: a conversão terminou antes</translation>
    </message>
</context>
<context>
    <name>FileListReader</name>
    <message>
        <source>the list %1 cannot be read: %2</source>
        <translation>não é possível ler a lista %1: %2</translation>
    </message>
    <message>
        <source>on standard input</source>
        <translation>da entrada padrão</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Quillmere: press Tab to reach the list of recordings</source>
        <translation>Quillmere: pressione Tab para chegar à lista de gravações</translation>
    </message>
    <message>
        <source>Progress Bar</source>
        <translation>Barra de progresso</translation>
    </message>
    <message>
        <source>Add AMR File(s)</source>
        <translation>Adicionar arquivo(s) AMR</translation>
    </message>
    <message>
        <source>Add All AMR File(s) In Folder</source>
        <translation>Adicionar todos os arquivos AMR da pasta</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Limpar a lista</translation>
    </message>
    <message>
        <source>Load Sample/Example Files</source>
        <translation>Carregar arquivos de exemplo</translation>
    </message>
    <message>
        <source>Kilobits Per Second</source>
        <translation>Kilobits por segundo</translation>
    </message>
    <message>
        <source>Save Option</source>
        <translation>Opção de salvamento</translation>
    </message>
    <message>
        <source>Save results in folder of original file</source>
        <translation>Salvar os resultados na pasta do arquivo original</translation>
    </message>
    <message>
        <source>Save results to this folder:</source>
        <translation>Salvar os resultados nesta pasta:</translation>
    </message>
    <message>
        <source>Recordings to convert</source>
        <translation>Gravações a converter</translation>
    </message>
    <message>
        <source>Folder for the MP3s</source>
        <translation>Pasta para os MP3</translation>
    </message>
    <message>
        <source>Used with &quot;%1&quot;</source>
        <translation>Usado com &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Choose the folder for the MP3s</source>
        <translation>Escolher a pasta para os MP3</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Remove Converted Files</source>
        <translation>Remover os arquivos convertidos</translation>
    </message>
</context>
<context>
    <name>LoudnessChoice</name>
    <message>
        <source>Even out loudness</source>
        <translation>Igualar o volume</translation>
    </message>
</context>
<context>
    <name>MessageReport</name>
    <message>
        <source>in %1</source>
        <extracomment>The line below a file&apos;s name and reason: %1 is the folder it is in.</extracomment>
        <translation>em %1</translation>
    </message>
</context>
<context>
    <name>OutcomeWords</name>
    <message>
        <source>a named pipe</source>
        <translation>um pipe nomeado</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>um dispositivo</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>um socket</translation>
    </message>
    <message>
        <source>it no longer exists</source>
        <translation>não existe mais</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>não existe</translation>
    </message>
    <message>
        <source>it no longer exists (a link that leads nowhere)</source>
        <translation>não existe mais (um link que não leva a lugar nenhum)</translation>
    </message>
    <message>
        <source>it is a link that leads nowhere</source>
        <translation>é um link que não leva a lugar nenhum</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>it is %1, not a file</source>
        <translation>é %1, não um arquivo</translation>
    </message>
    <message>
        <source>it is a link to %1, not to a file</source>
        <translation>é um link para %1, não para um arquivo</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <translation>não pode ser lido: %1</translation>
    </message>
    <message>
        <source>its name is not valid text, so it cannot be opened by that name</source>
        <translation>o nome dele não é um texto válido, por isso ele não pode ser aberto com esse nome</translation>
    </message>
    <message>
        <source>its name has characters the system cannot use</source>
        <translation>o nome dele tem caracteres que o sistema não pode usar</translation>
    </message>
    <message>
        <source>the name of a folder above it is not valid text, so it cannot be opened by that name</source>
        <translation>o nome de uma pasta acima dele não é um texto válido, por isso ele não pode ser aberto com esse nome</translation>
    </message>
    <message>
        <source>its path is longer than the system takes (%1 bytes)</source>
        <translation>o caminho dele é mais longo do que o sistema aceita (%1 bytes)</translation>
    </message>
    <message>
        <source>it cannot be looked at</source>
        <translation>não é possível examiná-lo</translation>
    </message>
    <message>
        <source>a name starting with &quot;~&quot; is a temporary or lock file&apos;s, left out as the window&apos;s folder command leaves it</source>
        <translation>um nome que começa com &quot;~&quot; é de um arquivo temporário ou de bloqueio; foi deixado de fora, como faz o comando da janela que adiciona uma pasta</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>está vazio</translation>
    </message>
    <message>
        <source>it is a SILK voice message, which is not AMR; this program cannot convert it</source>
        <translation>é uma mensagem de voz SILK, que não é AMR; este programa não consegue convertê-la</translation>
    </message>
    <message>
        <source>it is not a voice recording: %1</source>
        <translation>não é uma gravação de voz: %1</translation>
    </message>
    <message>
        <source>it is not a voice recording: the converter does not know its kind</source>
        <translation>não é uma gravação de voz: o conversor não reconhece o tipo dele</translation>
    </message>
    <message>
        <source>its sound is stored in a form this program cannot read (%1)</source>
        <translation>o som dele está armazenado em um formato que este programa não consegue ler (%1)</translation>
    </message>
    <message>
        <source>it holds no sound</source>
        <translation>não contém som</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está danificado</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is missing: the file is cut short</source>
        <translation>só foi possível ler %1 de %2; o resto está faltando: o arquivo está truncado</translation>
    </message>
    <message>
        <source>only %1 of %2 could be read; the rest is damaged</source>
        <translation>só foi possível ler %1 de %2; o resto está danificado</translation>
    </message>
    <message>
        <source>the converter could not be started</source>
        <translation>não foi possível iniciar o conversor</translation>
    </message>
    <message>
        <source>the converter could not be started: %1</source>
        <translation>não foi possível iniciar o conversor: %1</translation>
    </message>
    <message>
        <source>the converter stopped before the end</source>
        <translation>o conversor parou antes do fim</translation>
    </message>
    <message>
        <source>the converter stopped: %1</source>
        <translation>o conversor parou: %1</translation>
    </message>
    <message>
        <source>the converter did not run</source>
        <translation>o conversor não foi executado</translation>
    </message>
    <message>
        <source>Cannot write the converter in the private folder %1: %2</source>
        <translation>Não é possível gravar o conversor na pasta privada %1: %2</translation>
    </message>
    <message>
        <source>what the converter made could not be checked</source>
        <translation>não foi possível verificar o que o conversor produziu</translation>
    </message>
    <message>
        <source>there is no private folder to convert it in</source>
        <translation>não há uma pasta privada onde convertê-lo</translation>
    </message>
    <message>
        <source>Cannot make a private folder in %1: %2</source>
        <translation>Não é possível criar uma pasta privada em %1: %2</translation>
    </message>
    <message>
        <source>There is no temporary folder to work in</source>
        <translation>Não há uma pasta temporária onde trabalhar</translation>
    </message>
    <message>
        <source>The temporary folder %1 has a double quote in its path</source>
        <translation>O caminho da pasta temporária %1 contém aspas duplas</translation>
    </message>
    <message>
        <source>programs may not run from there</source>
        <translation>pode não ser permitido executar programas a partir dali</translation>
    </message>
    <message>
        <source>other users may replace what it holds</source>
        <translation>outros usuários podem substituir o que ela contém</translation>
    </message>
    <message>
        <source>the folder made there was replaced: %1</source>
        <translation>a pasta criada ali foi substituída: %1</translation>
    </message>
    <message>
        <source>the private folder cannot be written: %1</source>
        <translation>não é possível gravar na pasta privada: %1</translation>
    </message>
    <message>
        <source>Cannot write in the private folder %1: %2</source>
        <translation>Não é possível gravar na pasta privada %1: %2</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder</source>
        <translation>não foi possível copiá-lo para a pasta privada</translation>
    </message>
    <message>
        <source>it could not be copied to the private folder: %1</source>
        <translation>não foi possível copiá-lo para a pasta privada: %1</translation>
    </message>
    <message>
        <source>the converter could not read the recording&apos;s copy in the private folder: %1</source>
        <translation>o conversor não conseguiu ler a cópia da gravação na pasta privada: %1</translation>
    </message>
    <message>
        <source>the converter could not write its MP3 in the private folder: %1</source>
        <translation>o conversor não conseguiu gravar o MP3 na pasta privada: %1</translation>
    </message>
    <message>
        <source>other users may replace what %1 holds, so the private folder is in %2 instead</source>
        <translation>outros usuários podem substituir o que %1 contém, por isso a pasta privada fica em %2</translation>
    </message>
    <message>
        <source>there is no folder to save its MP3 in</source>
        <translation>não há uma pasta onde salvar o MP3 dele</translation>
    </message>
    <message>
        <source>its MP3 would replace the file itself</source>
        <translation>o MP3 dele substituiria o próprio arquivo</translation>
    </message>
    <message>
        <source>its MP3 would replace %1, which is itself on the list</source>
        <translation>o MP3 dele substituiria %1, que também está na lista</translation>
    </message>
    <message>
        <source>the folder %1 cannot be made: %2</source>
        <translation>não é possível criar a pasta %1: %2</translation>
    </message>
    <message>
        <source>the converted file is missing: %1</source>
        <translation>o arquivo convertido está faltando: %1</translation>
    </message>
    <message>
        <source>the MP3 cannot be written: %1</source>
        <translation>não é possível gravar o MP3: %1</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place</source>
        <translation>não foi possível colocar o MP3 no lugar</translation>
    </message>
    <message>
        <source>the MP3 could not be put in place: %1</source>
        <translation>não foi possível colocar o MP3 no lugar: %1</translation>
    </message>
    <message>
        <source>a folder has its name</source>
        <translation>já existe uma pasta com esse nome</translation>
    </message>
    <message>
        <source>another file has its name</source>
        <translation>já existe outro arquivo com esse nome</translation>
    </message>
    <message>
        <source>%1; the hidden file %2 could not be removed</source>
        <translation>%1; não foi possível remover o arquivo oculto %2</translation>
    </message>
    <message>
        <source>%1; what could be read was saved as %2</source>
        <translation>%1; o que pôde ser lido foi salvo como %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept, and what could be read was not saved</source>
        <translation>%1; o MP3 anterior foi mantido, e o que pôde ser lido não foi salvo</translation>
    </message>
    <message>
        <source>%1; what could be read was not saved: %2</source>
        <translation>%1; o que pôde ser lido não foi salvo: %2</translation>
    </message>
    <message>
        <source>%1; the earlier MP3 was kept</source>
        <translation>%1; o MP3 anterior foi mantido</translation>
    </message>
    <message>
        <source>its MP3 was made whole from it by an earlier run</source>
        <translation>o MP3 dele já foi criado por inteiro em uma execução anterior</translation>
    </message>
    <message>
        <source>%1. Nothing was converted.</source>
        <translation>%1. Nada foi convertido.</translation>
    </message>
    <message>
        <source>Cannot remove the private folder %1</source>
        <translation>Não é possível remover a pasta privada %1</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>it is damaged: its start, which says how its sound is stored, cannot be read</source>
        <translation>está danificado: seu início, que diz como o som está guardado, não pode ser lido</translation>
    </message>
    <message>
        <source>it is damaged: the index of its sound is missing, as when a recording was not finished</source>
        <translation>está danificado: falta o índice do seu som, como quando uma gravação não foi concluída</translation>
    </message>
    <message>
        <source>it is damaged: its sound cannot be decoded</source>
        <translation>está danificado: seu som não pode ser decodificado</translation>
    </message>
</context>
<context>
    <name>OutputDestination</name>
    <message>
        <source>Please select folder:</source>
        <translation>Selecione uma pasta:</translation>
    </message>
</context>
<context>
    <name>QComboBox</name>
    <message>
        <source>Open the combo box selection popup</source>
        <translation>Abrir menu de contexto da caixa de seleção</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>RecordingKind</name>
    <message>
        <source>a JPEG picture</source>
        <translation>uma imagem JPEG</translation>
    </message>
    <message>
        <source>a PNG picture</source>
        <translation>uma imagem PNG</translation>
    </message>
    <message>
        <source>a GIF picture</source>
        <translation>uma imagem GIF</translation>
    </message>
    <message>
        <source>a PDF document</source>
        <translation>um documento PDF</translation>
    </message>
    <message>
        <source>a ZIP archive (or an Office document)</source>
        <translation>um arquivo compactado ZIP (ou um documento do Office)</translation>
    </message>
    <message>
        <source>a RAR archive</source>
        <translation>um arquivo compactado RAR</translation>
    </message>
    <message>
        <source>a 7-Zip archive</source>
        <translation>um arquivo compactado 7-Zip</translation>
    </message>
    <message>
        <source>a gzip archive</source>
        <translation>um arquivo compactado gzip</translation>
    </message>
    <message>
        <source>an MP3 file</source>
        <translation>um arquivo MP3</translation>
    </message>
    <message>
        <source>a FLAC file</source>
        <translation>um arquivo FLAC</translation>
    </message>
    <message>
        <source>a Matroska or WebM video</source>
        <translation>um vídeo Matroska ou WebM</translation>
    </message>
    <message>
        <source>a Windows Media file</source>
        <translation>um arquivo Windows Media</translation>
    </message>
    <message>
        <source>a program</source>
        <translation>um programa</translation>
    </message>
    <message>
        <source>a Windows program</source>
        <translation>um programa do Windows</translation>
    </message>
    <message>
        <source>an RTF document</source>
        <translation>um documento RTF</translation>
    </message>
    <message>
        <source>a WebP picture</source>
        <translation>uma imagem WebP</translation>
    </message>
    <message>
        <source>an AVI video</source>
        <translation>um vídeo AVI</translation>
    </message>
    <message>
        <source>a web page</source>
        <translation>uma página da web</translation>
    </message>
    <message>
        <source>a text file</source>
        <translation>um arquivo de texto</translation>
    </message>
</context>
<context>
    <name>ReportBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Mostrar detalhes...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ocultar detalhes...</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
    </message>
</context>
<context>
    <name>RunReport</name>
    <message>
        <source>Open Folder</source>
        <translation>Abrir a pasta</translation>
    </message>
    <message>
        <source>saved as </source>
        <extracomment>Followed by the name the MP3 was saved under.</extracomment>
        <translation>salvo como </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Não convertido:</translation>
    </message>
    <message numerus="yes">
        <source>Not converted (%n):</source>
        <translation>
            <numerusform>Não convertido (%n):</numerusform>
            <numerusform>Não convertidos (%n):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>... and %n more (Show Details... lists them all).</source>
        <translation>
            <numerusform>... e mais %n (Mostrar detalhes... lista todos).</numerusform>
            <numerusform>... e mais %n (Mostrar detalhes... lista todos).</numerusform>
        </translation>
    </message>
    <message>
        <source>Saved under another name, since an earlier file of this run had taken the name:</source>
        <translation>Salvo com outro nome, pois um arquivo anterior desta conversão já tinha esse nome:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more.</source>
        <translation>
            <numerusform>... e mais %n.</numerusform>
            <numerusform>... e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert Failed Files Again</source>
        <translation>Converter de novo os arquivos com falha</translation>
    </message>
</context>
<context>
    <name>RunSummary</name>
    <message>
        <source>The bitrate box held &quot;%1&quot; without &quot;kbps&quot;, so the MP3s were made at 128 kbps.</source>
        <translation>A caixa da taxa de bits continha &quot;%1&quot; sem &quot;kbps&quot;, então os MP3 foram criados a 128 kbps.</translation>
    </message>
    <message>
        <source>Stopped. 1 file converted before the stop.</source>
        <translation>Conversão interrompida. Antes disso, 1 arquivo foi convertido.</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %n files converted before the stop.</source>
        <translation>
            <numerusform>Conversão interrompida. Antes disso, %n arquivo foi convertido.</numerusform>
            <numerusform>Conversão interrompida. Antes disso, %n arquivos foram convertidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Done.</source>
        <translation>Concluído.</translation>
    </message>
    <message>
        <source>The file could be converted only in part.</source>
        <translation>O arquivo só pôde ser convertido em parte.</translation>
    </message>
    <message>
        <source>The file could not be converted.</source>
        <translation>Não foi possível converter o arquivo.</translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted.</source>
        <translation>
            <numerusform>Não foi possível converter %n arquivo.</numerusform>
            <numerusform>Não foi possível converter nenhum dos %n arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>None of the %n files could be converted (%1 of them only in part).</source>
        <translation>
            <numerusform>Não foi possível converter %n arquivo (%1 apenas em parte).</numerusform>
            <numerusform>Não foi possível converter nenhum dos %n arquivos (%1 deles apenas em parte).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert.</source>
        <translation>
            <numerusform>Não foi possível converter %1 de %n arquivo.</numerusform>
            <numerusform>Não foi possível converter %1 de %n arquivos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files did not convert (%2 of them only in part).</source>
        <translation>
            <numerusform>Não foi possível converter %1 de %n arquivo (%2 deles apenas em parte).</numerusform>
            <numerusform>Não foi possível converter %1 de %n arquivos (%2 deles apenas em parte).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps is not available for 1 recording, so %2 kbps was used.</source>
        <translation>A taxa de %1 kbps não está disponível para 1 gravação, então foi usada a de %2 kbps.</translation>
    </message>
    <message numerus="yes">
        <source>%1 kbps is not available for %n recordings, so %2 kbps was used.</source>
        <translation>
            <numerusform>A taxa de %1 kbps não está disponível para %n gravação, então foi usada a de %2 kbps.</numerusform>
            <numerusform>A taxa de %1 kbps não está disponível para %n gravações, então foi usada a de %2 kbps.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Samples</name>
    <message>
        <source>Would you like this software to open the folder where these sample files are stored (so that you can view them before working with them)?</source>
        <translation>Deseja que este programa abra a pasta onde estão estes arquivos de exemplo (para que você possa vê-los antes de trabalhar com eles)?</translation>
    </message>
    <message>
        <source>The folder &quot;%1&quot; could not be opened.</source>
        <translation>Não foi possível abrir a pasta &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ShardChoice</name>
    <message>
        <source>--shard %1 is not K/N with K from 1 to N, nor auto</source>
        <translation>--shard %1 não é K/N com K de 1 a N, nem auto</translation>
    </message>
    <message>
        <source>--shard auto: the Slurm array task %1 is not one of %2 tasks from %3 in steps of %4</source>
        <translation>--shard auto: a tarefa %1 do array do Slurm não é uma das %2 tarefas a partir de %3 em passos de %4</translation>
    </message>
    <message>
        <source>Slurm array task %1 of job %2</source>
        <translation>tarefa %1 do array do Slurm do job %2</translation>
    </message>
    <message>
        <source>--shard auto in a Kubernetes Indexed Job needs --shard-count N (the job&apos;s completions)</source>
        <translation>--shard auto em um Indexed Job do Kubernetes precisa de --shard-count N (o número de conclusões do job)</translation>
    </message>
    <message>
        <source>--shard auto: the job completion index %1 is not below --shard-count %2</source>
        <translation>--shard auto: o índice de conclusão do job %1 não é menor que --shard-count %2</translation>
    </message>
    <message>
        <source>Kubernetes job completion index %1</source>
        <translation>índice de conclusão %1 do job do Kubernetes</translation>
    </message>
    <message>
        <source>--shard auto: no scheduler says which part to take (neither a Slurm array task nor a Kubernetes Indexed Job); give --shard K/N</source>
        <translation>--shard auto: nenhum escalonador indica qual parte pegar (nem uma tarefa de array do Slurm, nem um Indexed Job do Kubernetes); use --shard K/N</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Arquivo(s) AMR</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>no display to show the window on; quillmere --convert converts without one</source>
        <translation>não há uma tela onde mostrar a janela; quillmere --convert converte sem janela</translation>
    </message>
</context>
</TS>
