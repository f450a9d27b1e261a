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
        <source>. Nothing was converted.</source>
        <extracomment>Follows the reason the run could not start.</extracomment>
        <translation>. Nada foi convertido.</translation>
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
    <name>StartUp</name>
    <message>
        <source>AMR File(s)</source>
        <translation>Arquivo(s) AMR</translation>
    </message>
</context>
</TS>
