<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QObject</name>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
</context>
<context>
    <name>TAlarm</name>
    <message>
        <source>Once</source>
        <translation>Uma vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos os dias</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>&amp;Wake me up with the radio</source>
        <translation>&amp;Acordar com o rádio</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Dias:</translation>
    </message>
    <message>
        <source>Type part of a station&apos;s name</source>
        <translation>Digite parte do nome de uma estação</translation>
    </message>
    <message>
        <source>Find station</source>
        <translation>Procurar estação</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Estação:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Imediatamente</translation>
    </message>
    <message>
        <source>&amp;Rising over:</source>
        <translation>&amp;Subindo ao longo de:</translation>
    </message>
    <message>
        <source>S&amp;nooze:</source>
        <translation>&amp;Soneca:</translation>
    </message>
    <message>
        <source>&amp;Keep the computer awake while an alarm is set</source>
        <translation>&amp;Manter o computador acordado enquanto houver um alarme definido</translation>
    </message>
    <message>
        <source>A computer that is asleep cannot be woken by a program: the alarm rings only if the computer is awake at that time. Keeping it awake stops it from falling asleep by itself; it still sleeps when you close the lid or choose to suspend.</source>
        <translation>Um programa não consegue acordar um computador em suspensão: o alarme só toca se o computador estiver acordado nessa hora. Mantê-lo acordado impede que ele entre em suspensão sozinho; ele ainda entra em suspensão se você fechar a tampa ou escolher suspender.</translation>
    </message>
    <message>
        <source>The station played last</source>
        <translation>A última estação tocada</translation>
    </message>
    <message>
        <source>No day chosen: the alarm rings once.</source>
        <translation>Nenhum dia escolhido: o alarme toca uma vez.</translation>
    </message>
    <message>
        <source>Rings on: %1</source>
        <translation>Toca em: %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próximo alarme: %1</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>O alarme está desligado.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Soneca</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
<context>
    <name>TAlarmService</name>
    <message>
        <source>&amp;Alarm...</source>
        <translation>&amp;Alarme...</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Adiar alarme</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Parar alarme</translation>
    </message>
    <message>
        <source>Next alarm</source>
        <translation>Próximo alarme</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarme %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próximo alarme: %1</translation>
    </message>
    <message>
        <source>Snooze %1</source>
        <translation>Soneca %1</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Alarme adiado até %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>The alarm is ringing</source>
        <translation>O alarme está tocando</translation>
    </message>
    <message>
        <source>The station is silent: playing the alarm sound</source>
        <translation>A estação está em silêncio: tocando o som do alarme</translation>
    </message>
    <message>
        <source>The radio is playing</source>
        <translation>O rádio está tocando</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Tocando %1</translation>
    </message>
    <message>
        <source>Stop ends the alarm</source>
        <translation>Parar encerra o alarme</translation>
    </message>
    <message>
        <source>An alarm is set for %1</source>
        <translation>Há um alarme definido para %1</translation>
    </message>
</context>
<context>
    <name>TBandedHeader</name>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Local</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuário</translation>
    </message>
</context>
<context>
    <name>TBrowseStationsForm</name>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Gênero</translation>
    </message>
    <message>
        <source>Filter genres</source>
        <translation>Filtrar gêneros</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;País</translation>
    </message>
    <message>
        <source>Filter countries</source>
        <translation>Filtrar países</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Filter languages</source>
        <translation>Filtrar idiomas</translation>
    </message>
    <message>
        <source>Browse Stations</source>
        <translation>Explorar estações</translation>
    </message>
    <message>
        <source>Most stations first</source>
        <translation>Mais estações primeiro</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nome</translation>
    </message>
    <message>
        <source>Order of the values</source>
        <translation>Ordem dos valores</translation>
    </message>
    <message>
        <source>&amp;Order of the values:</source>
        <translation>&amp;Ordem dos valores:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>(All) (%1)</source>
        <translation>(Todos) (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(nenhum)</translation>
    </message>
    <message>
        <source>Choose a genre, country or language.</source>
        <translation>Escolha um gênero, um país ou um idioma.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 estação</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln estação</numerusform>
            <numerusform>%Ln estações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCatalogue</name>
    <message>
        <source>Error %1. Could not rename %2 to %3: %4</source>
        <translation>Erro %1. Não foi possível renomear %2 para %3: %4</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Arquivo de banco de dados não encontrado: %1</translation>
    </message>
    <message>
        <source>Backup directory %1 does not exist and could not be created</source>
        <translation>A pasta de backup %1 não existe e não pôde ser criada</translation>
    </message>
    <message>
        <source>Error %1 while creating backup of database %2 to %3. %4</source>
        <translation>Erro %1 ao criar o backup do banco de dados %2 em %3. %4</translation>
    </message>
    <message>
        <source>Error %1. Could not rename temporary file to final database filename: %2</source>
        <translation>Erro %1. Não foi possível renomear o arquivo temporário para o nome final do banco de dados: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Qualifier [%1] does not refer to a searchable column</source>
        <translation>O qualificador [%1] não se refere a uma coluna pesquisável</translation>
    </message>
    <message>
        <source>Cannot open database %1, because another database is already open (%2)</source>
        <translation>Não é possível abrir o banco de dados %1, pois outro banco de dados já está aberto (%2)</translation>
    </message>
    <message>
        <source>Cannot open database %1: %2</source>
        <translation>Não é possível abrir o banco de dados %1: %2</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBReader: Database is not open</source>
        <translation>TRadioDB.GetDBReader: o banco de dados não está aberto</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Database is not open</source>
        <translation>TRadioDB.GetDBWriter: o banco de dados não está aberto</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Cannot write to the database, because it was opened in read-only mode.</source>
        <translation>TRadioDB.GetDBWriter: não é possível gravar no banco de dados, pois ele foi aberto somente para leitura.</translation>
    </message>
    <message>
        <source>LikePatternFromSearchText: Search text contains a NUL character, which cannot be searched</source>
        <translation>LikePatternFromSearchText: o texto de pesquisa contém um caractere NUL, que não pode ser pesquisado</translation>
    </message>
    <message>
        <source>%1: Search text contains a NUL character, which cannot be searched</source>
        <translation>%1: o texto de pesquisa contém um caractere NUL, que não pode ser pesquisado</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>o arquivo está protegido contra gravação</translation>
    </message>
    <message>
        <source>the database connection is closed</source>
        <translation>a conexão com o banco de dados está fechada</translation>
    </message>
    <message>
        <source>the statement text is empty</source>
        <translation>o texto da instrução está vazio</translation>
    </message>
    <message>
        <source>the statement&apos;s database connection is closed</source>
        <translation>a conexão com o banco de dados da instrução está fechada</translation>
    </message>
    <message>
        <source>(%1) Error while loading XML document %2 :: Code: %3  Line: %4  LinePos: %5 :: Reason: %6</source>
        <translation>(%1) Erro ao carregar o documento XML %2 :: Código: %3  Linha: %4  Coluna: %5 :: Motivo: %6</translation>
    </message>
    <message>
        <source>(%1) Unassigned root element in file %2. The XML document is empty.</source>
        <translation>(%1) Nenhum elemento raiz no arquivo %2. O documento XML está vazio.</translation>
    </message>
    <message>
        <source>(%1) Invalid root element &quot;%2&quot; in file %3. Expected: %4</source>
        <translation>(%1) Elemento raiz “%2” inválido no arquivo %3. Esperado: %4</translation>
    </message>
    <message>
        <source>(%1) Could not find required element &quot;%2&quot;. The file appears to be empty or is damaged.</source>
        <translation>(%1) O elemento obrigatório “%2” não foi encontrado. O arquivo parece estar vazio ou danificado.</translation>
    </message>
</context>
<context>
    <name>TCatalogueRecoveryDialog</name>
    <message>
        <source>Quorvanel Radio :: damaged station catalogue</source>
        <translation>Quorvanel Radio :: catálogo de estações danificado</translation>
    </message>
    <message>
        <source>The station catalogue is damaged and cannot be used. This can happen after a crash, a power loss or a failing disk.</source>
        <translation>O catálogo de estações está danificado e não pode ser usado. Isso pode acontecer após uma falha do programa, uma queda de energia ou um disco com defeito.</translation>
    </message>
    <message>
        <source>How do you want to go on?</source>
        <translation>Como você deseja continuar?</translation>
    </message>
    <message>
        <source>The damaged file is kept beside the new catalogue, renamed with &quot;.damaged&quot; and the date; it is never deleted.</source>
        <translation>O arquivo danificado é mantido ao lado do novo catálogo, renomeado com &quot;.damaged&quot; e a data; ele nunca é excluído.</translation>
    </message>
    <message>
        <source>Catalogue file: %1&lt;br&gt;Error: %2</source>
        <translation>Arquivo do catálogo: %1&lt;br&gt;Erro: %2</translation>
    </message>
    <message>
        <source>Rebuild the catalogue from the built-in station list (recommended)</source>
        <translation>Reconstruir o catálogo a partir da lista de estações embutida (recomendado)</translation>
    </message>
    <message>
        <source>Carries over what can still be read: favourites, ratings, notes, play history, songs heard and the stations you added or edited.</source>
        <translation>Aproveita o que ainda pode ser lido: favoritos, avaliações, notas, histórico de reprodução, músicas ouvidas e as estações que você adicionou ou editou.</translation>
    </message>
    <message>
        <source>Start with an empty catalogue</source>
        <translation>Começar com um catálogo vazio</translation>
    </message>
    <message>
        <source>Nothing is carried over.</source>
        <translation>Nada é aproveitado.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>The catalogue stays as it is; nothing is changed.</source>
        <translation>O catálogo fica como está; nada é alterado.</translation>
    </message>
</context>
<context>
    <name>TDesktopIntegration</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tempo restante</translation>
    </message>
    <message>
        <source>Time Left: %1</source>
        <translation>Tempo restante: %1</translation>
    </message>
    <message>
        <source>Sleep timer: playback stops in %1</source>
        <translation>Timer de desligamento: a reprodução para em %1</translation>
    </message>
    <message>
        <source>Sleep timer is off</source>
        <translation>O timer de desligamento está desativado</translation>
    </message>
    <message>
        <source>Sleep timer: playback stopped</source>
        <translation>Timer de desligamento: reprodução parada</translation>
    </message>
    <message numerus="yes">
        <source>Sleep timer: playback stops in %n minutes</source>
        <translation>
            <numerusform>Timer de desligamento: a reprodução para em %n minuto</numerusform>
            <numerusform>Timer de desligamento: a reprodução para em %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDirectoryUpdateForm</name>
    <message>
        <source>Update Stations from Directory</source>
        <translation>Atualizar estações a partir do diretório</translation>
    </message>
    <message>
        <source>Stations of the catalogue are compared with the community station directory on the internet: stations found there by their address get its current names, tags, web sites and addresses. Stations you added or edited, your favourites, ratings and history are not changed.</source>
        <translation>As estações do catálogo são comparadas com o diretório comunitário de estações na internet: as estações encontradas lá pelo endereço recebem os nomes, etiquetas, sites e endereços atuais. As estações que você adicionou ou editou, suas favoritas, avaliações e histórico não são alterados.</translation>
    </message>
    <message>
        <source>&amp;Add the directory&apos;s stations that the catalogue does not have</source>
        <translation>&amp;Adicionar as estações do diretório que o catálogo não tem</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>The catalogue was never updated from the directory.</source>
        <translation>O catálogo nunca foi atualizado a partir do diretório.</translation>
    </message>
    <message>
        <source>Last update: %1</source>
        <translation>Última atualização: %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Atualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Asking the station directory...</source>
        <translation>Consultando o diretório de estações...</translation>
    </message>
    <message>
        <source>%1 stations of the directory read; %2 linked, %3 updated, %4 added</source>
        <translation>%1 estações do diretório lidas; %2 vinculadas, %3 atualizadas, %4 adicionadas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Done: %1 stations linked, %2 updated, %3 added.</source>
        <translation>Concluído: %1 estações vinculadas, %2 atualizadas, %3 adicionadas.</translation>
    </message>
    <message>
        <source>Cancelled. The pages read so far are kept: %1 stations updated.</source>
        <translation>Cancelado. As páginas lidas até agora são mantidas: %1 estações atualizadas.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>A atualização falhou: %1</translation>
    </message>
</context>
<context>
    <name>TEqualizer</name>
    <message>
        <source>Flat</source>
        <translation>Plano</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Agudos</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voz</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Clássica</translation>
    </message>
    <message>
        <source>Rock</source>
        <translation>Rock</translation>
    </message>
    <message>
        <source>Pop</source>
        <translation>Pop</translation>
    </message>
    <message>
        <source>Dance</source>
        <translation>Dance</translation>
    </message>
    <message>
        <source>Loudness</source>
        <translation>Loudness</translation>
    </message>
</context>
<context>
    <name>TEqualizerForm</name>
    <message>
        <source>Equalizer</source>
        <translation>Equalizador</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ligado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Predefinição:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Salvar como...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Same for &amp;all stations</source>
        <translation>Igual para &amp;todas as estações</translation>
    </message>
    <message>
        <source>Each &amp;station its own</source>
        <translation>Cada &amp;estação com o seu</translation>
    </message>
    <message>
        <source>Pre-amp</source>
        <translation>Pré-amplificador</translation>
    </message>
    <message>
        <source>%1, gain in dB</source>
        <translation>%1, ganho em dB</translation>
    </message>
    <message>
        <source>Off: the sound passes untouched.</source>
        <translation>Desligado: o som passa sem alterações.</translation>
    </message>
    <message>
        <source>These settings are the playing station&apos;s own.</source>
        <translation>Estes ajustes são da estação que está tocando.</translation>
    </message>
    <message>
        <source>These settings are for all stations.</source>
        <translation>Estes ajustes valem para todas as estações.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Salvar predefinição</translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation>&amp;Nome da predefinição:</translation>
    </message>
    <message>
        <source>Please choose a name that is not empty and not one of the built-in presets.</source>
        <translation>Escolha um nome que não esteja vazio e que não seja o de uma predefinição embutida.</translation>
    </message>
</context>
<context>
    <name>TEqualizerService</name>
    <message>
        <source>&amp;Equalizer...</source>
        <translation>&amp;Equalizador...</translation>
    </message>
</context>
<context>
    <name>TFrameReadoutLabels</name>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Genre, network and country</source>
        <translation>Gênero, rede e país</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Site da estação</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificação</translation>
    </message>
</context>
<context>
    <name>TIdleInhibitor</name>
    <message>
        <source>The system bus cannot be reached</source>
        <translation>O barramento do sistema não está acessível</translation>
    </message>
</context>
<context>
    <name>TLocationOpener</name>
    <message>
        <source>the player is not ready</source>
        <translation>o player não está pronto</translation>
    </message>
    <message>
        <source>not a stream address or a playlist file</source>
        <translation>não é um endereço de fluxo nem um arquivo de playlist</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>not a playlist file (M3U, PLS, ASX, WAX or WSX)</source>
        <translation>não é um arquivo de playlist (M3U, PLS, ASX, WAX ou WSX)</translation>
    </message>
    <message>
        <source>the file is too large for a playlist</source>
        <translation>o arquivo é grande demais para uma playlist</translation>
    </message>
    <message>
        <source>the playlist holds no stream address</source>
        <translation>a playlist não contém nenhum endereço de fluxo</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Não é possível tocar &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>TMasterDataModule</name>
    <message>
        <source>Quorvanel Radio :: new database required</source>
        <translation>Quorvanel Radio :: é necessário um novo banco de dados</translation>
    </message>
    <message>
        <source>It seems that the radio stations database does not exist yet. It will be created automatically. Choose an option below. If you click Cancel, the program will exit.</source>
        <translation>Parece que o banco de dados de estações de rádio ainda não existe. Ele será criado automaticamente. Escolha uma opção abaixo. Se você clicar em Cancelar, o programa será fechado.</translation>
    </message>
    <message>
        <source>Choose whether to start with a built-in database of radio stations, or with a new, empty database.</source>
        <translation>Escolha se deseja começar com um banco de dados de estações de rádio embutido ou com um banco de dados novo e vazio.</translation>
    </message>
    <message>
        <source>Start with built-in database of radio stations (recommended)</source>
        <translation>Começar com o banco de dados de estações embutido (recomendado)</translation>
    </message>
    <message>
        <source>Start with an empty database</source>
        <translation>Começar com um banco de dados vazio</translation>
    </message>
    <message>
        <source>Play a radio station from URL address</source>
        <translation>Tocar uma estação de rádio a partir de um endereço URL</translation>
    </message>
    <message>
        <source>Enter the address of the radio station stream</source>
        <translation>Digite o endereço do fluxo da estação de rádio</translation>
    </message>
    <message>
        <source>Enter URL address (http, https and mms protocols only)</source>
        <translation>Digite o endereço URL (somente protocolos http, https e mms)</translation>
    </message>
    <message>
        <source>Quorvanel Radio began as a small, quick player for the stations its author listens to every day, and grew from there.</source>
        <translation>O Quorvanel Radio começou como um player pequeno e rápido para as estações que seu autor ouve todos os dias, e cresceu a partir daí.</translation>
    </message>
    <message>
        <source>Please report problems and ideas to radio@quorvanel.example - a short description of what happened helps a lot.</source>
        <translation>Informe problemas e ideias para radio@quorvanel.example – uma breve descrição do que aconteceu ajuda muito.</translation>
    </message>
    <message>
        <source>Edition: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Edição: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Sobre o Quorvanel Radio</translation>
    </message>
    <message>
        <source>Pre-release version! This program is not fully functional yet. It&apos;s OK if features are still missing :)</source>
        <translation>Versão preliminar! Este programa ainda não está totalmente funcional. Tudo bem se ainda faltam recursos :)</translation>
    </message>
    <message>
        <source>A small player for internet radio: play the stations of your own catalogue, keep favourites and a history, or open any stream address.</source>
        <translation>Um pequeno player de rádio na internet: toque as estações do seu próprio catálogo, mantenha favoritas e um histórico, ou abra qualquer endereço de fluxo.</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visitar a página do programa</translation>
    </message>
</context>
<context>
    <name>TNetwork</name>
    <message>
        <source>The station directory did not count the click</source>
        <translation>O diretório de estações não contou o acesso</translation>
    </message>
    <message>
        <source>No server of the station directory could be found (is the computer connected to the internet?)</source>
        <translation>Nenhum servidor do diretório de estações foi encontrado (o computador está conectado à internet?)</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at byte %2</source>
        <translation>Não é um documento JSON: %1 no byte %2</translation>
    </message>
    <message>
        <source>The answer is not a list of stations</source>
        <translation>A resposta não é uma lista de estações</translation>
    </message>
    <message>
        <source>No host name in the address</source>
        <translation>O endereço não contém nome de host</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source> (more than %1 KiB)</source>
        <translation> (mais de %1 KiB)</translation>
    </message>
    <message>
        <source>TPlaylistReader.LoadFromFile: Cannot open %1: %2</source>
        <translation>TPlaylistReader.LoadFromFile: não é possível abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>TNewDatabaseForm</name>
    <message>
        <source>Create a new Quorvanel Radio database</source>
        <translation>Criar um novo banco de dados do Quorvanel Radio</translation>
    </message>
    <message>
        <source>Before you can use Quorvanel Radio, we must create a database where radio stations are stored. </source>
        <translation>Antes de usar o Quorvanel Radio, precisamos criar um banco de dados onde as estações de rádio são guardadas. </translation>
    </message>
    <message>
        <source>The process may take a few moments to complete.</source>
        <translation>O processo pode levar alguns instantes.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Generating a new, empty database...</source>
        <translation>Gerando um banco de dados novo e vazio...</translation>
    </message>
    <message>
        <source>Finished generating new database. Click Close to continue.</source>
        <translation>Novo banco de dados gerado. Clique em Fechar para continuar.</translation>
    </message>
    <message>
        <source>Importing default radio stations...</source>
        <translation>Importando as estações de rádio padrão...</translation>
    </message>
    <message numerus="yes">
        <source>Finished importing %n radio stations. Click Close to continue.</source>
        <translation>
            <numerusform>%n estação de rádio importada. Clique em Fechar para continuar.</numerusform>
            <numerusform>%n estações de rádio importadas. Clique em Fechar para continuar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>TPlatform</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fora dos limites (%1)</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Formato “%1” inválido ou incompatível com o argumento</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Não é possível gravar em %1: %2</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Não é possível atribuir um %1 a um %2</translation>
    </message>
</context>
<context>
    <name>TPlayback</name>
    <message>
        <source>An incorrect version of BASS.DLL was loaded. Please reinstall the application.</source>
        <translation>Uma versão incorreta de BASS.DLL foi carregada. Reinstale o aplicativo.</translation>
    </message>
    <message>
        <source>Error %1 initializing BASS library: %2.</source>
        <translation>Erro %1 ao inicializar a biblioteca BASS: %2.</translation>
    </message>
    <message>
        <source>Error %1 releasing BASS library: %2.</source>
        <translation>Erro %1 ao liberar a biblioteca BASS: %2.</translation>
    </message>
</context>
<context>
    <name>TPlaylistExchangeDialog</name>
    <message>
        <source>Export Favorites</source>
        <translation>Exportar favoritas</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Importar estações</translation>
    </message>
    <message>
        <source>The favourite stations, in the order of the Favorites menu, as a playlist file. The file name&apos;s extension chooses the format: .m3u, .pls or .xspf.</source>
        <translation>As estações favoritas, na ordem do menu Favoritas, como arquivo de playlist. A extensão do nome do arquivo escolhe o formato: .m3u, .pls ou .xspf.</translation>
    </message>
    <message>
        <source>The entries of a playlist file (M3U, PLS, XSPF, ASX, WAX or WSX) become stations; addresses the catalogue knows keep their station.</source>
        <translation>As entradas de um arquivo de playlist (M3U, PLS, XSPF, ASX, WAX ou WSX) viram estações; endereços que o catálogo conhece mantêm sua estação.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Arquivo:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Procurar...</translation>
    </message>
    <message>
        <source>&amp;All sources of each station (else its best one)</source>
        <translation>&amp;Todas as fontes de cada estação (senão, a melhor)</translation>
    </message>
    <message>
        <source>&amp;Mark the stations as favorites</source>
        <translation>&amp;Marcar as estações como favoritas</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u *.m3u8);;PLS playlists (*.pls);;XSPF playlists (*.xspf)</source>
        <translation>Playlists M3U (*.m3u *.m3u8);;Playlists PLS (*.pls);;Playlists XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;All files (*)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>TPlaylistImporter</name>
    <message>
        <source>Choose a file name ending in .m3u, .m3u8, .pls or .xspf</source>
        <translation>Escolha um nome de arquivo terminado em .m3u, .m3u8, .pls ou .xspf</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a playlist file: choose an M3U, PLS, XSPF, ASX, WAX or WSX file</source>
        <translation>%1 não é um arquivo de playlist: escolha um arquivo M3U, PLS, XSPF, ASX, WAX ou WSX</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não é possível ler %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (%2 MB; at most %3 MB are read)</source>
        <translation>%1 é grande demais para uma playlist (%2 MB; no máximo %3 MB são lidos)</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (at most %2 MB are read)</source>
        <translation>%1 é grande demais para uma playlist (no máximo %2 MB são lidos)</translation>
    </message>
    <message>
        <source>%1 is not a playlist: it holds binary data</source>
        <translation>%1 não é uma playlist: contém dados binários</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 that can be imported at once</source>
        <translation>%1 contém %2 entradas, mais que as %3 que podem ser importadas de uma vez</translation>
    </message>
    <message>
        <source>No station addresses were found in %1</source>
        <translation>Nenhum endereço de estação foi encontrado em %1</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferred stream quality</source>
        <translation>Qualidade de fluxo preferida</translation>
    </message>
    <message>
        <source>Which of a station&apos;s streams to try first: the highest, a medium or the lowest bit rate.</source>
        <translation>Quais fluxos de uma estação tentar primeiro: a taxa de bits mais alta, uma média ou a mais baixa.</translation>
    </message>
    <message>
        <source>The volume bar changes</source>
        <translation>A barra de volume altera</translation>
    </message>
    <message>
        <source>The system&apos;s volume for every program, or only the player&apos;s own volume.</source>
        <translation>O volume do sistema para todos os programas, ou só o volume próprio do player.</translation>
    </message>
    <message>
        <source>Set the system volume when the player starts</source>
        <translation>Definir o volume do sistema ao iniciar o player</translation>
    </message>
    <message>
        <source>At start-up the system volume is set to the start-up volume below.</source>
        <translation>Ao iniciar, o volume do sistema é definido para o volume inicial abaixo.</translation>
    </message>
    <message>
        <source>Start-up volume</source>
        <translation>Volume inicial</translation>
    </message>
    <message>
        <source>The system volume set at start-up (0 to 100), when the setting above is on.</source>
        <translation>O volume do sistema definido ao iniciar (0 a 100), quando a opção acima está ligada.</translation>
    </message>
    <message>
        <source>Remember each station&apos;s volume</source>
        <translation>Lembrar o volume de cada estação</translation>
    </message>
    <message>
        <source>A station plays at the volume it was last heard at.</source>
        <translation>Uma estação toca no volume em que foi ouvida pela última vez.</translation>
    </message>
    <message>
        <source>Play the last station when the player starts</source>
        <translation>Tocar a última estação ao iniciar o player</translation>
    </message>
    <message>
        <source>Otherwise the last station is only selected, ready to play.</source>
        <translation>Senão, a última estação só fica selecionada, pronta para tocar.</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>The player starts with its window hidden in the tray.</source>
        <translation>O player inicia com a janela oculta na bandeja.</translation>
    </message>
    <message>
        <source>Say what is new after an update</source>
        <translation>Contar as novidades após uma atualização</translation>
    </message>
    <message>
        <source>After an update, or on the first run, a notice tells about the new version.</source>
        <translation>Após uma atualização, ou na primeira execução, um aviso apresenta a nova versão.</translation>
    </message>
    <message>
        <source>Wait for a server at most (seconds)</source>
        <translation>Esperar por um servidor no máximo (segundos)</translation>
    </message>
    <message>
        <source>How long to wait for an answer from a server before giving up on it.</source>
        <translation>Quanto tempo esperar a resposta de um servidor antes de desistir dele.</translation>
    </message>
    <message>
        <source>Longest download (seconds)</source>
        <translation>Download mais longo (segundos)</translation>
    </message>
    <message>
        <source>A playlist or station icon that takes longer to download is given up.</source>
        <translation>Uma playlist ou ícone de estação que demore mais para baixar é abandonado.</translation>
    </message>
    <message>
        <source>Largest playlist file (KiB)</source>
        <translation>Maior arquivo de playlist (KiB)</translation>
    </message>
    <message>
        <source>A playlist file larger than this is refused.</source>
        <translation>Um arquivo de playlist maior que isso é recusado.</translation>
    </message>
    <message>
        <source>Read playlist files in the player</source>
        <translation>Ler arquivos de playlist no player</translation>
    </message>
    <message>
        <source>A station&apos;s playlist is downloaded and its addresses are tried one by one.</source>
        <translation>A playlist de uma estação é baixada e seus endereços são tentados um por um.</translation>
    </message>
    <message>
        <source>Show buffering progress</source>
        <translation>Mostrar o progresso do buffer</translation>
    </message>
    <message>
        <source>While a stream connects, the status line shows how far it has buffered.</source>
        <translation>Enquanto um fluxo conecta, a linha de status mostra quanto já foi armazenado no buffer.</translation>
    </message>
    <message>
        <source>Name the player gives to servers</source>
        <translation>Nome que o player informa aos servidores</translation>
    </message>
    <message>
        <source>The User-Agent text sent with every request; empty means the player&apos;s own name.</source>
        <translation>O texto User-Agent enviado em cada requisição; vazio significa o nome próprio do player.</translation>
    </message>
    <message>
        <source>Give the Browse Stations window its own task-bar button</source>
        <translation>Botão próprio na barra de tarefas para Explorar estações</translation>
    </message>
    <message>
        <source>Otherwise the window belongs to the main window and has no button of its own.</source>
        <translation>Senão, a janela pertence à janela principal e não tem botão próprio.</translation>
    </message>
    <message>
        <source>Give the search window its own task-bar button</source>
        <translation>Botão próprio na barra de tarefas para a busca</translation>
    </message>
    <message>
        <source>Show station icons</source>
        <translation>Mostrar ícones das estações</translation>
    </message>
    <message>
        <source>Each station&apos;s icon is downloaded from its web site and shown while it plays.</source>
        <translation>O ícone de cada estação é baixado do seu site e mostrado enquanto ela toca.</translation>
    </message>
    <message>
        <source>Show unexpected errors in a message box</source>
        <translation>Mostrar erros inesperados numa caixa de mensagem</translation>
    </message>
    <message>
        <source>Besides the line in the main window, such an error opens a message box.</source>
        <translation>Além da linha na janela principal, um erro assim abre uma caixa de mensagem.</translation>
    </message>
    <message>
        <source>Tray message when playing starts or stops</source>
        <translation>Mensagem na bandeja quando a reprodução começa ou para</translation>
    </message>
    <message>
        <source>The tray icon shows a message whenever playing starts or stops.</source>
        <translation>O ícone da bandeja mostra uma mensagem sempre que a reprodução começa ou para.</translation>
    </message>
    <message>
        <source>Level meter refresh (milliseconds)</source>
        <translation>Atualização do medidor de nível (milissegundos)</translation>
    </message>
    <message>
        <source>How often the level meter and the playing time are redrawn.</source>
        <translation>Com que frequência o medidor de nível e o tempo de reprodução são redesenhados.</translation>
    </message>
    <message>
        <source>How often the system volume is read (milliseconds)</source>
        <translation>Com que frequência o volume do sistema é lido (milissegundos)</translation>
    </message>
    <message>
        <source>The volume bar follows changes made elsewhere at this pace.</source>
        <translation>A barra de volume acompanha neste ritmo as mudanças feitas em outro lugar.</translation>
    </message>
    <message>
        <source>Favorites listed first</source>
        <translation>Favoritas listadas primeiro</translation>
    </message>
    <message>
        <source>Which favorites the Favorites menu lists first; the others follow by name.</source>
        <translation>Quais favoritas o menu Favoritas lista primeiro; as outras seguem por nome.</translation>
    </message>
    <message>
        <source>Most stations in the menu</source>
        <translation>Máximo de estações no menu</translation>
    </message>
    <message>
        <source>The Favorites menu lists at most this many stations (0 to 100).</source>
        <translation>O menu Favoritas lista no máximo este número de estações (0 a 100).</translation>
    </message>
    <message>
        <source>Number the stations in the menu</source>
        <translation>Numerar as estações no menu</translation>
    </message>
    <message>
        <source>1, 2, 3 … before the stations, so that a key picks one.</source>
        <translation>1, 2, 3 … antes das estações, para que uma tecla escolha uma.</translation>
    </message>
    <message>
        <source>Stations listed</source>
        <translation>Estações listadas</translation>
    </message>
    <message>
        <source>Which played stations the History menu lists first.</source>
        <translation>Quais estações tocadas o menu Histórico lista primeiro.</translation>
    </message>
    <message>
        <source>The History menu lists at most this many stations (0 to 100).</source>
        <translation>O menu Histórico lista no máximo este número de estações (0 a 100).</translation>
    </message>
    <message>
        <source>Kind of search</source>
        <translation>Tipo de busca</translation>
    </message>
    <message>
        <source>Basic: plain words. Advanced: expressions with AND, OR, NOT and field names.</source>
        <translation>Básica: palavras simples. Avançada: expressões com AND, OR, NOT e nomes de campos.</translation>
    </message>
    <message>
        <source>Search only when Enter is pressed</source>
        <translation>Buscar só quando Enter for pressionado</translation>
    </message>
    <message>
        <source>Otherwise a basic search runs by itself while you type.</source>
        <translation>Senão, uma busca básica roda sozinha enquanto você digita.</translation>
    </message>
    <message>
        <source>Letters typed before searching</source>
        <translation>Letras digitadas antes de buscar</translation>
    </message>
    <message>
        <source>How many characters start a search while you type.</source>
        <translation>Quantos caracteres iniciam uma busca enquanto você digita.</translation>
    </message>
    <message>
        <source>Find words that contain the search word</source>
        <translation>Encontrar palavras que contêm a palavra buscada</translation>
    </message>
    <message>
        <source>&quot;jazz&quot; also finds &quot;acidjazz&quot; and &quot;jazzradio&quot;.</source>
        <translation>&quot;jazz&quot; também encontra &quot;acidjazz&quot; e &quot;jazzradio&quot;.</translation>
    </message>
    <message>
        <source>Stations must match</source>
        <translation>As estações devem corresponder a</translation>
    </message>
    <message>
        <source>All the words typed, or any one of them.</source>
        <translation>Todas as palavras digitadas, ou qualquer uma delas.</translation>
    </message>
    <message>
        <source>Keep the search window when it is closed</source>
        <translation>Manter a janela de busca ao fechá-la</translation>
    </message>
    <message>
        <source>Closing only hides it; the words and results are still there next time.</source>
        <translation>Fechar apenas a oculta; as palavras e os resultados continuam lá na próxima vez.</translation>
    </message>
    <message>
        <source>Show the new song in a notification</source>
        <translation>Mostrar a nova música numa notificação</translation>
    </message>
    <message>
        <source>A desktop notification shows the stream title while the window is in the background.</source>
        <translation>Uma notificação da área de trabalho mostra o título do fluxo enquanto a janela está em segundo plano.</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Timer de desligamento</translation>
    </message>
    <message>
        <source>Minutes until the player fades out and stops by itself; Off keeps it playing.</source>
        <translation>Minutos até o player diminuir o som e parar sozinho; Desligado o mantém tocando.</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Pasta das gravações</translation>
    </message>
    <message>
        <source>Where recorded songs are saved; empty means the music folder&apos;s &quot;Quorvanel Radio&quot;.</source>
        <translation>Onde as músicas gravadas são salvas; vazio significa &quot;Quorvanel Radio&quot; na pasta de músicas.</translation>
    </message>
    <message>
        <source>Free disk space to keep (MiB)</source>
        <translation>Espaço livre em disco a manter (MiB)</translation>
    </message>
    <message>
        <source>Recording stops by itself when less space than this is left on the disk.</source>
        <translation>A gravação para sozinha quando resta menos espaço do que isso no disco.</translation>
    </message>
    <message>
        <source>Keep partly recorded songs</source>
        <translation>Manter músicas gravadas em parte</translation>
    </message>
    <message>
        <source>The first and last song of a recording are kept, marked &quot;(partial)&quot;.</source>
        <translation>A primeira e a última música de uma gravação são mantidas, marcadas &quot;(partial)&quot;.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of menus and windows; the desktop&apos;s language by default.</source>
        <translation>O idioma dos menus e janelas; por padrão, o idioma da área de trabalho.</translation>
    </message>
    <message>
        <source>List genres, countries and languages by name</source>
        <translation>Listar gêneros, países e idiomas por nome</translation>
    </message>
    <message>
        <source>In Browse Stations; otherwise the values most stations have come first.</source>
        <translation>Em Explorar estações; senão, os valores que mais estações têm vêm primeiro.</translation>
    </message>
    <message>
        <source>Days to keep songs heard</source>
        <translation>Dias para manter as músicas ouvidas</translation>
    </message>
    <message>
        <source>Songs heard longer ago than this are removed; liked songs are kept.</source>
        <translation>Músicas ouvidas há mais tempo que isso são removidas; as curtidas são mantidas.</translation>
    </message>
    <message>
        <source>Most songs heard to keep</source>
        <translation>Máximo de músicas ouvidas a manter</translation>
    </message>
    <message>
        <source>Beyond this many, the oldest songs heard that are not liked are removed.</source>
        <translation>Além desse número, as músicas ouvidas mais antigas que não foram curtidas são removidas.</translation>
    </message>
    <message>
        <source>Web search for a song</source>
        <translation>Busca na web por uma música</translation>
    </message>
    <message>
        <source>The address &quot;Search the Web&quot; opens; %s stands for the artist and song.</source>
        <translation>O endereço que &quot;Buscar na Web&quot; abre; %s representa o artista e a música.</translation>
    </message>
    <message>
        <source>Alarm snooze (minutes)</source>
        <translation>Soneca do alarme (minutos)</translation>
    </message>
    <message>
        <source>How long Snooze silences the alarm before it rings again.</source>
        <translation>Por quanto tempo a Soneca silencia o alarme antes que ele toque de novo.</translation>
    </message>
    <message>
        <source>Station directory servers</source>
        <translation>Servidores do diretório de estações</translation>
    </message>
    <message>
        <source>Addresses of the directory&apos;s servers, separated by commas; empty finds them itself.</source>
        <translation>Endereços dos servidores do diretório, separados por vírgulas; vazio os encontra sozinho.</translation>
    </message>
    <message>
        <source>Directory server used last</source>
        <translation>Último servidor do diretório usado</translation>
    </message>
    <message>
        <source>The station directory&apos;s server that answered last; the player keeps this itself.</source>
        <translation>O servidor do diretório de estações que respondeu por último; o player guarda isso sozinho.</translation>
    </message>
    <message>
        <source>Last update from the directory</source>
        <translation>Última atualização a partir do diretório</translation>
    </message>
    <message>
        <source>When the catalogue was last updated from the station directory.</source>
        <translation>Quando o catálogo foi atualizado pela última vez a partir do diretório de estações.</translation>
    </message>
    <message>
        <source>Add new stations when updating from the directory</source>
        <translation>Adicionar novas estações ao atualizar a partir do diretório</translation>
    </message>
    <message>
        <source>Otherwise an update only refreshes the stations the catalogue already has.</source>
        <translation>Senão, uma atualização só renova as estações que o catálogo já tem.</translation>
    </message>
    <message>
        <source>Extra audio formats</source>
        <translation>Formatos de áudio extras</translation>
    </message>
    <message>
        <source>The format add-ons loaded at start-up.</source>
        <translation>Os complementos de formato carregados ao iniciar.</translation>
    </message>
    <message>
        <source>Decode to 32-bit floating point</source>
        <translation>Decodificar em ponto flutuante de 32 bits</translation>
    </message>
    <message>
        <source>Finer sound for a little more processor time.</source>
        <translation>Som mais refinado por um pouco mais de tempo de processador.</translation>
    </message>
    <message>
        <source>Mix the sound in software</source>
        <translation>Mixar o som por software</translation>
    </message>
    <message>
        <source>The player mixes the sound itself instead of the sound system.</source>
        <translation>O próprio player mixa o som em vez do sistema de som.</translation>
    </message>
    <message>
        <source>Download streams no faster than they play</source>
        <translation>Não baixar fluxos mais rápido do que tocam</translation>
    </message>
    <message>
        <source>Keeps the use of the network even.</source>
        <translation>Mantém o uso da rede uniforme.</translation>
    </message>
    <message>
        <source>Read streams in small blocks</source>
        <translation>Ler fluxos em blocos pequenos</translation>
    </message>
    <message>
        <source>Streams are downloaded in small pieces, which can help on slow connections.</source>
        <translation>Os fluxos são baixados em pedaços pequenos, o que pode ajudar em conexões lentas.</translation>
    </message>
    <message>
        <source>Never change the station catalogue</source>
        <translation>Nunca alterar o catálogo de estações</translation>
    </message>
    <message>
        <source>The catalogue is only read; plays, favorites and edits are not stored.</source>
        <translation>O catálogo é apenas lido; reproduções, favoritas e edições não são gravadas.</translation>
    </message>
    <message>
        <source>Hide stations that keep failing</source>
        <translation>Ocultar estações que falham repetidamente</translation>
    </message>
    <message>
        <source>A station that failed too often is hidden from searches.</source>
        <translation>Uma estação que falhou vezes demais é ocultada das buscas.</translation>
    </message>
    <message>
        <source>Failures before a station is hidden</source>
        <translation>Falhas antes de ocultar uma estação</translation>
    </message>
    <message>
        <source>How many failed attempts hide a station, when hiding is on.</source>
        <translation>Quantas tentativas fracassadas ocultam uma estação, quando a ocultação está ligada.</translation>
    </message>
    <message>
        <source>Forget a stream&apos;s failures once it plays</source>
        <translation>Esquecer as falhas de um fluxo quando ele tocar</translation>
    </message>
    <message>
        <source>A stream that plays again starts with a clean record.</source>
        <translation>Um fluxo que volta a tocar começa com um histórico limpo.</translation>
    </message>
    <message>
        <source>Tidy up the play history</source>
        <translation>Limpar o histórico de reprodução</translation>
    </message>
    <message>
        <source>Entries older than the days below are removed from the play history.</source>
        <translation>Entradas mais antigas que os dias abaixo são removidas do histórico de reprodução.</translation>
    </message>
    <message>
        <source>Days of play history to keep</source>
        <translation>Dias de histórico de reprodução a manter</translation>
    </message>
    <message>
        <source>How far back the play history goes when it is tidied up.</source>
        <translation>Até quando o histórico de reprodução vai depois de limpo.</translation>
    </message>
    <message>
        <source>Write the activity log to a file</source>
        <translation>Gravar o log de atividade num arquivo</translation>
    </message>
    <message>
        <source>Every message of the activity log also goes to the log file.</source>
        <translation>Cada mensagem do log de atividade também vai para o arquivo de log.</translation>
    </message>
    <message>
        <source>Collect the activity log for its window</source>
        <translation>Coletar o log de atividade para sua janela</translation>
    </message>
    <message>
        <source>The activity log window can show the messages of this run.</source>
        <translation>A janela do log de atividade pode mostrar as mensagens desta execução.</translation>
    </message>
    <message>
        <source>Open the activity log when the player starts</source>
        <translation>Abrir o log de atividade ao iniciar o player</translation>
    </message>
    <message>
        <source>The same switch is in the activity log window.</source>
        <translation>A mesma opção está na janela do log de atividade.</translation>
    </message>
    <message>
        <source>Least important messages shown</source>
        <translation>Mensagens menos importantes exibidas</translation>
    </message>
    <message>
        <source>Messages below this level are left out of the activity log window.</source>
        <translation>Mensagens abaixo deste nível ficam de fora da janela do log de atividade.</translation>
    </message>
    <message>
        <source>Bring up the player with a key</source>
        <translation>Trazer o player com uma tecla</translation>
    </message>
    <message>
        <source>A key pressed anywhere on the desktop brings the player&apos;s window to the front.</source>
        <translation>Uma tecla pressionada em qualquer lugar da área de trabalho traz a janela do player para a frente.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>The key that brings up the player, together with the keys below.</source>
        <translation>A tecla que traz o player, junto com as teclas abaixo.</translation>
    </message>
    <message>
        <source>Held with</source>
        <translation>Pressionada com</translation>
    </message>
    <message>
        <source>The keys held down together with the key above.</source>
        <translation>As teclas mantidas pressionadas junto com a tecla acima.</translation>
    </message>
    <message>
        <source>Player volume at start-up</source>
        <translation>Volume do player ao iniciar</translation>
    </message>
    <message>
        <source>The player&apos;s own volume (0 to 100); stored when the player ends.</source>
        <translation>O volume próprio do player (0 a 100); salvo quando o player é fechado.</translation>
    </message>
    <message>
        <source>Version at the last run</source>
        <translation>Versão na última execução</translation>
    </message>
    <message>
        <source>The player keeps this itself, to notice an update.</source>
        <translation>O player guarda isso sozinho, para perceber uma atualização.</translation>
    </message>
    <message>
        <source>The system volume</source>
        <translation>O volume do sistema</translation>
    </message>
    <message>
        <source>The player&apos;s own volume</source>
        <translation>O volume próprio do player</translation>
    </message>
    <message>
        <source>All the words (AND)</source>
        <translation>Todas as palavras (AND)</translation>
    </message>
    <message>
        <source>Any of the words (OR)</source>
        <translation>Qualquer uma das palavras (OR)</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificação</translation>
    </message>
    <message>
        <source>WMA</source>
        <translation>WMA</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Super</translation>
    </message>
    <message>
        <source>Highest bit rate</source>
        <translation>Taxa de bits mais alta</translation>
    </message>
    <message>
        <source>Medium bit rate</source>
        <translation>Taxa de bits média</translation>
    </message>
    <message>
        <source>Lowest bit rate</source>
        <translation>Taxa de bits mais baixa</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de configurações</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>Puts the settings of this page back to their defaults</source>
        <translation>Volta as configurações desta página aos seus padrões</translation>
    </message>
    <message>
        <source>Not used by this version of the player.</source>
        <translation>Não usado por esta versão do player.</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Vale a partir da próxima execução.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>O idioma da área de trabalho</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicialização</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Exibição</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Busca</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message>
        <source>Settings for the audio library, the station catalogue, troubleshooting and the keyboard. Most listeners never need to change them.</source>
        <translation>Configurações da biblioteca de áudio, do catálogo de estações, da solução de problemas e do teclado. A maioria dos ouvintes nunca precisa alterá-las.</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Biblioteca de áudio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>State memory</source>
        <translation>Estado salvo</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Fluxos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Favorites menu</source>
        <translation>Menu Favoritas</translation>
    </message>
    <message>
        <source>History menu</source>
        <translation>Menu Histórico</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Mais tocadas</translation>
    </message>
    <message>
        <source>Longest played</source>
        <translation>Tocadas por mais tempo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Alerta</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
</context>
<context>
    <name>TRadioFront</name>
    <message>
        <source>Request to access a station does not contain a valid station ID.</source>
        <translation>A solicitação de acesso a uma estação não contém um ID de estação válido.</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Não foi possível acessar a estação pedida: o ID %d não existe no banco de dados.</translation>
    </message>
    <message>
        <source>No sources found in database for station &quot;%s&quot; (ID %d).</source>
        <translation>Nenhuma fonte encontrada no banco de dados para a estação &quot;%s&quot; (ID %d).</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Este não é um URL válido</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Estação personalizada</translation>
    </message>
    <message>
        <source>Could not select a random station, try again!</source>
        <translation>Não foi possível escolher uma estação aleatória, tente de novo!</translation>
    </message>
</context>
<context>
    <name>TRadioMainForm</name>
    <message>
        <source>Configuration</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Bass library</source>
        <translation>Biblioteca de áudio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Banco de dados</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interface do usuário</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicativo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Left channel level</source>
        <translation>Nível do canal esquerdo</translation>
    </message>
    <message>
        <source>Right channel level</source>
        <translation>Nível do canal direito</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tempo decorrido</translation>
    </message>
    <message>
        <source>Favorite station</source>
        <translation>Estação favorita</translation>
    </message>
    <message>
        <source>Station icon</source>
        <translation>Ícone da estação</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Log</translation>
    </message>
    <message>
        <source>Welcome to Quorvanel Radio!</source>
        <translation>Bem-vindo ao Quorvanel Radio!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Sai&amp;r</translation>
    </message>
    <message>
        <source>Browse Stations...</source>
        <translation>Explorar estações...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Tocar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Random Station</source>
        <translation>Estação aleatória</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Histórico...</translation>
    </message>
    <message>
        <source>Favorites...</source>
        <translation>Favoritas...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mudo</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Sobre o Quorvanel Radio</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Editar estação...</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Adicionar estação...</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Procurar estação...</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Mostrar log de depuração</translation>
    </message>
    <message>
        <source>Favorite Station</source>
        <translation>Estação favorita</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;1 star</source>
        <translation>&amp;1 estrela</translation>
    </message>
    <message>
        <source>&amp;%1 stars</source>
        <translation>&amp;%1 estrelas</translation>
    </message>
    <message>
        <source>&amp;Not Rated</source>
        <translation>&amp;Sem avaliação</translation>
    </message>
    <message>
        <source>Previous (Back)</source>
        <translation>Anterior (voltar)</translation>
    </message>
    <message>
        <source>Next (Forward)</source>
        <translation>Próxima (avançar)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Rádio</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Controles</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoritas</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Histórico</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>&amp;Avaliação</translation>
    </message>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Log de atividade do Quorvanel Radio</translation>
    </message>
    <message>
        <source>The settings apply until the program ends: the options file cannot be written</source>
        <translation>As configurações valem até o programa terminar: o arquivo de opções não pode ser gravado</translation>
    </message>
    <message>
        <source>Play or select a station to edit it</source>
        <translation>Toque ou selecione uma estação para editá-la</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Não foi possível acessar a estação pedida: o ID %d não existe no banco de dados.</translation>
    </message>
    <message>
        <source>Update Stations from Directory...</source>
        <translation>Atualizar estações a partir do diretório...</translation>
    </message>
    <message>
        <source>%s (source %d / %d): %s</source>
        <translation>%s (fonte %d / %d): %s</translation>
    </message>
    <message>
        <source>OK (source %d / %d)</source>
        <translation>OK (fonte %d / %d)</translation>
    </message>
    <message>
        <source>Buffering... %d%%</source>
        <translation>Armazenando em buffer... %d%%</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Not a favorite</source>
        <translation>Não é favorita</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source> (Fatal error at initialization stage: %s)</source>
        <translation> (Erro fatal na etapa de inicialização: %s)</translation>
    </message>
    <message>
        <source>Error [%s]: %s</source>
        <translation>Erro [%s]: %s</translation>
    </message>
    <message>
        <source>%s error</source>
        <translation>Erro do %s</translation>
    </message>
</context>
<context>
    <name>TRadioPlayer</name>
    <message>
        <source>Idle</source>
        <translation>Inativo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Tocando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Parado</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Aguardando a rede</translation>
    </message>
    <message>
        <source>All sources for this station have failed</source>
        <translation>Todas as fontes desta estação falharam</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting in %1 s (%2 of %3)</source>
        <translation>Conexão perdida, reconectando em %1 s (%2 de %3)</translation>
    </message>
    <message>
        <source>Waiting for the sound output</source>
        <translation>Aguardando a saída de som</translation>
    </message>
</context>
<context>
    <name>TRadioSearchForm</name>
    <message>
        <source>Wait for Enter Key</source>
        <translation>Esperar pela tecla Enter</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Busca instantânea</translation>
    </message>
    <message>
        <source>Automatic Wildcards</source>
        <translation>Curingas automáticos</translation>
    </message>
    <message>
        <source>Basic Search</source>
        <translation>Busca básica</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Busca avançada</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensagem</translation>
    </message>
    <message>
        <source>&amp;Select and Play</source>
        <translation>&amp;Selecionar e tocar</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto da busca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&amp;Field</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Comportamento:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Wildcards:</source>
        <translation>Curingas:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>On Enter key</source>
        <translation>Ao pressionar Enter</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantânea</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automáticos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuais</translation>
    </message>
    <message>
        <source>&amp;Options (%1)</source>
        <translation>&amp;Opções (%1)</translation>
    </message>
    <message>
        <source>Search mode: %1</source>
        <translation>Modo de busca: %1</translation>
    </message>
    <message>
        <source>Enter text to search for and press Enter.</source>
        <translation>Digite o texto a buscar e pressione Enter.</translation>
    </message>
    <message>
        <source>Type text to search for.</source>
        <translation>Digite o texto a buscar.</translation>
    </message>
    <message>
        <source> All fields will be searched for the exact text you type.</source>
        <translation> Todos os campos serão pesquisados pelo texto exato que você digitar.</translation>
    </message>
    <message>
        <source> Search term may contain ? and * wildcards.</source>
        <translation> O termo de busca pode conter os curingas ? e *.</translation>
    </message>
    <message>
        <source> Use AND, OR and NOT operators, wrap phrases in double quotes.</source>
        <translation> Use os operadores AND, OR e NOT e coloque frases entre aspas duplas.</translation>
    </message>
    <message>
        <source> Use optional field specifiers, e.g. genre:jazz or region:&quot;North America&quot;.</source>
        <translation> Use indicadores de campo opcionais, p. ex. genre:jazz ou region:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Field specifiers can be abbreviated: g:jazz or r:&quot;North America&quot;.</source>
        <translation> Indicadores de campo podem ser abreviados: g:jazz ou r:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Search terms may contains ? and * wildcards.</source>
        <translation> Os termos de busca podem conter os curingas ? e *.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avançada</translation>
    </message>
</context>
<context>
    <name>TReadoutControllerLabels</name>
    <message>
        <source>(reported offline by the directory)</source>
        <translation>(informada como fora do ar pelo diretório)</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Site da estação</translation>
    </message>
    <message>
        <source>Station web site, %1</source>
        <translation>Site da estação, %1</translation>
    </message>
    <message>
        <source>(no station)</source>
        <translation>(nenhuma estação)</translation>
    </message>
</context>
<context>
    <name>TRecordController</name>
    <message>
        <source>Recording</source>
        <translation>Gravando</translation>
    </message>
    <message>
        <source>REC 999.9 MB</source>
        <translation>REC 999.9 MB</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Gravação parada</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Gravando em %1</translation>
    </message>
    <message>
        <source>Recording stopped: another station plays</source>
        <translation>Gravação parada: outra estação está tocando</translation>
    </message>
    <message>
        <source>REC %1</source>
        <translation>REC %1</translation>
    </message>
    <message>
        <source>Recording %1, %2</source>
        <translation>Gravando %1, %2</translation>
    </message>
</context>
<context>
    <name>TRecording</name>
    <message>
        <source>This stream&apos;s format cannot be recorded without re-encoding</source>
        <translation>O formato deste stream não pode ser gravado sem recodificação</translation>
    </message>
    <message>
        <source>This %1 stream&apos;s headers were not received; it cannot be recorded</source>
        <translation>Os cabeçalhos deste stream %1 não foram recebidos; ele não pode ser gravado</translation>
    </message>
    <message>
        <source>Cannot record: the folder &quot;%1&quot; cannot be written</source>
        <translation>Não é possível gravar: a pasta “%1” não permite gravação</translation>
    </message>
    <message>
        <source>Recording stopped: less than %1 MB left on the disk</source>
        <translation>Gravação interrompida: menos de %1 MB livres no disco</translation>
    </message>
    <message>
        <source>Recording stopped: no free file name for &quot;%1&quot;</source>
        <translation>Gravação interrompida: nenhum nome de arquivo livre para “%1”</translation>
    </message>
    <message>
        <source>Recording stopped: cannot write &quot;%1&quot;: %2</source>
        <translation>Gravação interrompida: não é possível gravar “%1”: %2</translation>
    </message>
    <message>
        <source>Recording stopped: cannot rename &quot;%1&quot;</source>
        <translation>Gravação interrompida: não é possível renomear “%1”</translation>
    </message>
    <message>
        <source>The stream broke off; recording goes on when it reconnects</source>
        <translation>O stream foi interrompido; a gravação continua quando ele se reconectar</translation>
    </message>
</context>
<context>
    <name>TRzProgressBar</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
</context>
<context>
    <name>TSearchDirectoryPart</name>
    <message>
        <source>Search in</source>
        <translation>Buscar em</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Diretório</translation>
    </message>
    <message>
        <source>Search the stations of the catalogue, or the community station directory on the internet</source>
        <translation>Buscar nas estações do catálogo ou no diretório comunitário de estações na internet</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>&amp;Etiqueta:</translation>
    </message>
    <message>
        <source>C&amp;ountry:</source>
        <translation>&amp;País:</translation>
    </message>
    <message>
        <source>A two-letter country code (DE, FR, US...) or a country&apos;s name</source>
        <translation>Um código de país de duas letras (DE, FR, US...) ou o nome de um país</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Co&amp;dec:</source>
        <translation>Co&amp;dec:</translation>
    </message>
    <message>
        <source>&amp;Min. kbit/s:</source>
        <translation>&amp;Mín. kbit/s:</translation>
    </message>
    <message>
        <source>Minimum bit rate</source>
        <translation>Taxa de bits mínima</translation>
    </message>
    <message>
        <source>O&amp;rder:</source>
        <translation>O&amp;rdem:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordem</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votos</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Cliques</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>&amp;More Results</source>
        <translation>&amp;Mais resultados</translation>
    </message>
    <message>
        <source>&amp;Add to Catalogue</source>
        <translation>&amp;Adicionar ao catálogo</translation>
    </message>
    <message>
        <source>Add to Fa&amp;vorites</source>
        <translation>Adicionar às fa&amp;voritas</translation>
    </message>
    <message>
        <source>Searching the station directory...</source>
        <translation>Buscando no diretório de estações...</translation>
    </message>
    <message>
        <source>The station directory could not be searched: %1</source>
        <translation>Não foi possível buscar no diretório de estações: %1</translation>
    </message>
    <message>
        <source>No station of the directory matches</source>
        <translation>Nenhuma estação do diretório corresponde</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already and is now one of the Favorites</source>
        <translation>&quot;%1&quot; já está no catálogo e agora é uma das favoritas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already</source>
        <translation>&quot;%1&quot; já está no catálogo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to Favorites</source>
        <translation>&quot;%1&quot; foi adicionada às favoritas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the catalogue</source>
        <translation>&quot;%1&quot; foi adicionada ao catálogo</translation>
    </message>
    <message>
        <source>The station could not be added: %1</source>
        <translation>Não foi possível adicionar a estação: %1</translation>
    </message>
</context>
<context>
    <name>TSongsHeard</name>
    <message>
        <source>Songs Heard...</source>
        <translation>Músicas ouvidas...</translation>
    </message>
    <message>
        <source>Songs Heard on This Station...</source>
        <translation>Músicas ouvidas nesta estação...</translation>
    </message>
    <message>
        <source>Like This Song</source>
        <translation>Curtir esta música</translation>
    </message>
    <message>
        <source>Copy Title</source>
        <translation>Copiar título</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Exportar favoritas...</translation>
    </message>
    <message>
        <source>Import Stations...</source>
        <translation>Importar estações...</translation>
    </message>
    <message>
        <source>No song is playing that could be liked</source>
        <translation>Nenhuma música está tocando para ser curtida</translation>
    </message>
    <message>
        <source>Liked: %1</source>
        <translation>Curtida: %1</translation>
    </message>
    <message>
        <source>Exported 1 favorite station to %1</source>
        <translation>1 estação favorita exportada para %1</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Exportar favoritas</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped (not an http or https address)</source>
        <translation>%1 adicionadas, %2 já no catálogo, %3 ignoradas (não é um endereço http ou https)</translation>
    </message>
    <message>
        <source>Stations imported: %1</source>
        <translation>Estações importadas: %1</translation>
    </message>
    <message>
        <source>Nothing was imported. %1</source>
        <translation>Nada foi importado. %1</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Importar estações</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n favorite stations to %1</source>
        <translation>
            <numerusform>%n estação favorita exportada para %1</numerusform>
            <numerusform>%n estações favoritas exportadas para %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardForm</name>
    <message>
        <source>Songs Heard</source>
        <translation>Músicas ouvidas</translation>
    </message>
    <message>
        <source>Export Songs Heard</source>
        <translation>Exportar músicas ouvidas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt)</source>
        <translation>Arquivos CSV (*.csv);;Arquivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Artist, song or station</source>
        <translation>Artista, música ou estação</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;Liked only</source>
        <translation>&amp;Somente curtidas</translation>
    </message>
    <message>
        <source>&amp;All Stations</source>
        <translation>&amp;Todas as estações</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Músicas ouvidas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected lines (Ctrl+C)</source>
        <translation>Copia as linhas selecionadas (Ctrl+C)</translation>
    </message>
    <message>
        <source>Search the &amp;Web</source>
        <translation>Buscar na &amp;Web</translation>
    </message>
    <message>
        <source>Looks the song up with the web search of the settings</source>
        <translation>Procura a música com a busca na web das configurações</translation>
    </message>
    <message>
        <source>&amp;Play Station</source>
        <translation>&amp;Tocar estação</translation>
    </message>
    <message>
        <source>Plays the station the song was heard on</source>
        <translation>Toca a estação em que a música foi ouvida</translation>
    </message>
    <message>
        <source>Li&amp;ke</source>
        <translation>Cu&amp;rtir</translation>
    </message>
    <message>
        <source>Liked songs are kept for ever</source>
        <translation>Músicas curtidas são mantidas para sempre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Excluir</translation>
    </message>
    <message>
        <source>Deletes the selected lines (Delete)</source>
        <translation>Exclui as linhas selecionadas (Delete)</translation>
    </message>
    <message>
        <source>Clea&amp;r...</source>
        <translation>&amp;Limpar...</translation>
    </message>
    <message>
        <source>Deletes every song that is not liked</source>
        <translation>Exclui todas as músicas que não foram curtidas</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Saves the lines shown as CSV or plain text</source>
        <translation>Salva as linhas exibidas como CSV ou texto simples</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Estação: %1</translation>
    </message>
    <message>
        <source>Songs Heard on %1</source>
        <translation>Músicas ouvidas em %1</translation>
    </message>
    <message>
        <source>1 song</source>
        <translation>1 música</translation>
    </message>
    <message>
        <source>%1 of %2 songs</source>
        <translation>%1 de %2 músicas</translation>
    </message>
    <message>
        <source>Un&amp;like</source>
        <translation>Desc&amp;urtir</translation>
    </message>
    <message>
        <source>Copied 1 line</source>
        <translation>1 linha copiada</translation>
    </message>
    <message>
        <source>Copied %1 lines</source>
        <translation>%1 linhas copiadas</translation>
    </message>
    <message>
        <source>The web search address is not an http or https address: %1</source>
        <translation>O endereço de busca na web não é um endereço http ou https: %1</translation>
    </message>
    <message>
        <source>The web browser could not be started</source>
        <translation>Não foi possível abrir o navegador</translation>
    </message>
    <message>
        <source>The station was an address typed in; it is not in the catalogue</source>
        <translation>A estação era um endereço digitado; ela não está no catálogo</translation>
    </message>
    <message>
        <source>Delete every song heard that is not liked?</source>
        <translation>Excluir todas as músicas ouvidas que não foram curtidas?</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n música</numerusform>
            <numerusform>%n músicas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n songs to %1</source>
        <translation>
            <numerusform>%n música exportada para %1</numerusform>
            <numerusform>%n músicas exportadas para %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardModel</name>
    <message>
        <source>%1 (liked)</source>
        <translation>%1 (curtida)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Estação</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Música</translation>
    </message>
</context>
<context>
    <name>TStarRatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 de %2 estrelas</translation>
    </message>
</context>
<context>
    <name>TStationEditForm</name>
    <message>
        <source>Station (read-only catalogue)</source>
        <translation>Estação (catálogo somente leitura)</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Editar estação</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Adicionar estação</translation>
    </message>
    <message>
        <source>The catalogue is open read-only: the station is shown but cannot be changed.</source>
        <translation>O catálogo está aberto somente para leitura: a estação é mostrada, mas não pode ser alterada.</translation>
    </message>
    <message>
        <source>&amp;Favorite station</source>
        <translation>Estação &amp;favorita</translation>
    </message>
    <message>
        <source>Sources (tried in this order)</source>
        <translation>Fontes (tentadas nesta ordem)</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fontes</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Taxa de bits</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;dicionar</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>Re&amp;mover</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Des&amp;cer</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Plays the selected source without saving</source>
        <translation>Toca a fonte selecionada sem salvar</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>&amp;Endereço:</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>Endereço da fonte</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>Taxa de &amp;bits:</translation>
    </message>
    <message>
        <source>Source bit rate</source>
        <translation>Taxa de bits da fonte</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecida</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Este não é um URL válido</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Estação personalizada</translation>
    </message>
    <message>
        <source>The station needs a name.</source>
        <translation>A estação precisa de um nome.</translation>
    </message>
    <message>
        <source>The station needs at least one source address.</source>
        <translation>A estação precisa de pelo menos um endereço de fonte.</translation>
    </message>
    <message>
        <source>Source %1 is not a stream address (http:// or mms://): &quot;%2&quot;</source>
        <translation>A fonte %1 não é um endereço de fluxo (http:// ou mms://): &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Source %1 repeats source %2.</source>
        <translation>A fonte %1 repete a fonte %2.</translation>
    </message>
    <message>
        <source>The address of source %1 belongs to the station &quot;%2&quot;.</source>
        <translation>O endereço da fonte %1 pertence à estação &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>Não foi possível salvar a estação: %1</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Gênero</translation>
    </message>
    <message>
        <source>Net&amp;work</source>
        <translation>&amp;Rede</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;País</translation>
    </message>
    <message>
        <source>&amp;Region</source>
        <translation>Reg&amp;ião</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>Cid&amp;ade</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Zona</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Idi&amp;oma</translation>
    </message>
    <message>
        <source>&amp;Tagline</source>
        <translation>S&amp;logan</translation>
    </message>
    <message>
        <source>Web &amp;site</source>
        <translation>Página &amp;web</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
</context>
<context>
    <name>TStationField</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Cidade</translation>
    </message>
</context>
<context>
    <name>TStationManagerForm</name>
    <message>
        <source>Favorites</source>
        <translation>Favoritas</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Favorite stations</source>
        <translation>Estações favoritas</translation>
    </message>
    <message>
        <source>Played stations</source>
        <translation>Estações tocadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Gênero</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reprodução</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>Reproduções</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tempo de reprodução</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Tocar</translation>
    </message>
    <message>
        <source>&amp;Remove from favorites</source>
        <translation>&amp;Remover das favoritas</translation>
    </message>
    <message>
        <source>C&amp;lear station</source>
        <translation>&amp;Limpar estação</translation>
    </message>
    <message>
        <source>The station stays in the catalogue (Delete)</source>
        <translation>A estação continua no catálogo (Delete)</translation>
    </message>
    <message>
        <source>Forgets when and how long the station was played (Delete)</source>
        <translation>Esquece quando e por quanto tempo a estação tocou (Delete)</translation>
    </message>
    <message>
        <source>Clear &amp;all history</source>
        <translation>Limpar &amp;todo o histórico</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 estação</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the favorites?</source>
        <translation>Remover &quot;%1&quot; das favoritas?</translation>
    </message>
    <message>
        <source>Clear the play history of &quot;%1&quot;?</source>
        <translation>Limpar o histórico de reprodução de &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Clear the play history of every station?</source>
        <translation>Limpar o histórico de reprodução de todas as estações?</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln estação</numerusform>
            <numerusform>%Ln estações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStationsFrame</name>
    <message>
        <source>Stations</source>
        <translation>Estações</translation>
    </message>
</context>
<context>
    <name>TStatusFieldPane</name>
    <message>
        <source>Player status</source>
        <translation>Status do player</translation>
    </message>
</context>
<context>
    <name>TStatusTexts</name>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Switching Protocols</source>
        <translation>Mudando de protocolo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceito</translation>
    </message>
    <message>
        <source>Non-Authoritative Information</source>
        <translation>Informação não autoritativa</translation>
    </message>
    <message>
        <source>No Content</source>
        <translation>Sem conteúdo</translation>
    </message>
    <message>
        <source>Reset Content</source>
        <translation>Redefinir conteúdo</translation>
    </message>
    <message>
        <source>Partial Content</source>
        <translation>Conteúdo parcial</translation>
    </message>
    <message>
        <source>Multiple Choices</source>
        <translation>Múltiplas escolhas</translation>
    </message>
    <message>
        <source>Moved Permanently</source>
        <translation>Movido permanentemente</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Encontrado</translation>
    </message>
    <message>
        <source>See Other</source>
        <translation>Ver outro endereço</translation>
    </message>
    <message>
        <source>Not Modified</source>
        <translation>Não modificado</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Temporary Redirect</source>
        <translation>Redirecionamento temporário</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Requisição inválida</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Não autorizado</translation>
    </message>
    <message>
        <source>Payment Required</source>
        <translation>Pagamento necessário</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Proibido</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Método não permitido</translation>
    </message>
    <message>
        <source>Not Acceptable</source>
        <translation>Não aceitável</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Autenticação de proxy necessária</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tempo da requisição esgotado</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflito</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Não existe mais</translation>
    </message>
    <message>
        <source>Length Required</source>
        <translation>Comprimento necessário</translation>
    </message>
    <message>
        <source>Precondition Failed</source>
        <translation>Falha na pré-condição</translation>
    </message>
    <message>
        <source>Request Entity Too Large</source>
        <translation>Requisição grande demais</translation>
    </message>
    <message>
        <source>Request-URI Too Long</source>
        <translation>URI da requisição longa demais</translation>
    </message>
    <message>
        <source>Unsupported Media Type</source>
        <translation>Tipo de mídia não suportado</translation>
    </message>
    <message>
        <source>Requested Range Not Satisfiable</source>
        <translation>Intervalo solicitado não disponível</translation>
    </message>
    <message>
        <source>Expectation Failed</source>
        <translation>Falha na expectativa</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Não implementado</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Gateway inválido</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Serviço indisponível</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Tempo do gateway esgotado</translation>
    </message>
    <message>
        <source>HTTP Version Not Supported</source>
        <translation>Versão HTTP não suportada</translation>
    </message>
    <message>
        <source>Specified event object handle is invalid. (WSA_INVALID_HANDLE)</source>
        <translation>O identificador de objeto de evento indicado é inválido. (WSA_INVALID_HANDLE)</translation>
    </message>
    <message>
        <source>Insufficient memory available. (WSA_NOT_ENOUGH_MEMORY)</source>
        <translation>Memória disponível insuficiente. (WSA_NOT_ENOUGH_MEMORY)</translation>
    </message>
    <message>
        <source>One or more parameters are invalid. (WSA_INVALID_PARAMETER)</source>
        <translation>Um ou mais parâmetros são inválidos. (WSA_INVALID_PARAMETER)</translation>
    </message>
    <message>
        <source>Overlapped operation aborted. (WSA_OPERATION_ABORTED)</source>
        <translation>Operação sobreposta cancelada. (WSA_OPERATION_ABORTED)</translation>
    </message>
    <message>
        <source>Overlapped I/O event object not in signaled state. (WSA_IO_INCOMPLETE)</source>
        <translation>Objeto de evento de E/S sobreposta não sinalizado. (WSA_IO_INCOMPLETE)</translation>
    </message>
    <message>
        <source>Overlapped operations will complete later. (WSA_IO_PENDING)</source>
        <translation>As operações sobrepostas serão concluídas depois. (WSA_IO_PENDING)</translation>
    </message>
    <message>
        <source>Interrupted function call. (WSAEINTR)</source>
        <translation>Chamada de função interrompida. (WSAEINTR)</translation>
    </message>
    <message>
        <source>File handle is not valid. (WSAEBADF)</source>
        <translation>O identificador de arquivo é inválido. (WSAEBADF)</translation>
    </message>
    <message>
        <source>Permission denied. (WSAEACCES)</source>
        <translation>Permissão negada. (WSAEACCES)</translation>
    </message>
    <message>
        <source>Bad address. (WSAEFAULT)</source>
        <translation>Endereço inválido. (WSAEFAULT)</translation>
    </message>
    <message>
        <source>Invalid argument. (WSAEINVAL)</source>
        <translation>Argumento inválido. (WSAEINVAL)</translation>
    </message>
    <message>
        <source>Too many open files. (WSAEMFILE)</source>
        <translation>Arquivos abertos demais. (WSAEMFILE)</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable. (WSAEWOULDBLOCK)</source>
        <translation>Recurso temporariamente indisponível. (WSAEWOULDBLOCK)</translation>
    </message>
    <message>
        <source>Operation now in progress. (WSAEINPROGRESS)</source>
        <translation>Operação em andamento. (WSAEINPROGRESS)</translation>
    </message>
    <message>
        <source>Operation already in progress. (WSAEALREADY)</source>
        <translation>Operação já em andamento. (WSAEALREADY)</translation>
    </message>
    <message>
        <source>Socket operation on nonsocket. (WSAENOTSOCK)</source>
        <translation>Operação de socket em algo que não é socket. (WSAENOTSOCK)</translation>
    </message>
    <message>
        <source>Destination address required. (WSAEDESTADDRREQ)</source>
        <translation>Endereço de destino necessário. (WSAEDESTADDRREQ)</translation>
    </message>
    <message>
        <source>Message too long. (WSAEMSGSIZE)</source>
        <translation>Mensagem longa demais. (WSAEMSGSIZE)</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket. (WSAEPROTOTYPE)</source>
        <translation>Tipo de protocolo errado para o socket. (WSAEPROTOTYPE)</translation>
    </message>
    <message>
        <source>Bad protocol option. (WSAENOPROTOOPT)</source>
        <translation>Opção de protocolo inválida. (WSAENOPROTOOPT)</translation>
    </message>
    <message>
        <source>Protocol not supported. (WSAEPROTONOSUPPORT)</source>
        <translation>Protocolo não suportado. (WSAEPROTONOSUPPORT)</translation>
    </message>
    <message>
        <source>Socket type not supported. (WSAESOCKTNOSUPPORT)</source>
        <translation>Tipo de socket não suportado. (WSAESOCKTNOSUPPORT)</translation>
    </message>
    <message>
        <source>Operation not supported. (WSAEOPNOTSUPP)</source>
        <translation>Operação não suportada. (WSAEOPNOTSUPP)</translation>
    </message>
    <message>
        <source>Protocol family not supported. (WSAEPFNOSUPPORT)</source>
        <translation>Família de protocolos não suportada. (WSAEPFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family. (WSAEAFNOSUPPORT)</source>
        <translation>Família de endereços não suportada pela família de protocolos. (WSAEAFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address already in use. (WSAEADDRINUSE)</source>
        <translation>Endereço já em uso. (WSAEADDRINUSE)</translation>
    </message>
    <message>
        <source>Cannot assign requested address. (WSAEADDRNOTAVAIL)</source>
        <translation>Não é possível atribuir o endereço solicitado. (WSAEADDRNOTAVAIL)</translation>
    </message>
    <message>
        <source>Network is down. (WSAENETDOWN)</source>
        <translation>A rede está inativa. (WSAENETDOWN)</translation>
    </message>
    <message>
        <source>Network is unreachable. (WSAENETUNREACH)</source>
        <translation>A rede está inacessível. (WSAENETUNREACH)</translation>
    </message>
    <message>
        <source>Network dropped connection on reset. (WSAENETRESET)</source>
        <translation>A rede derrubou a conexão ao redefinir. (WSAENETRESET)</translation>
    </message>
    <message>
        <source>Software caused connection abort. (WSAECONNABORTED)</source>
        <translation>Conexão abortada pelo software. (WSAECONNABORTED)</translation>
    </message>
    <message>
        <source>Connection reset by peer. (WSAECONNRESET)</source>
        <translation>Conexão redefinida pelo outro lado. (WSAECONNRESET)</translation>
    </message>
    <message>
        <source>No buffer space available. (WSAENOBUFS)</source>
        <translation>Sem espaço de buffer disponível. (WSAENOBUFS)</translation>
    </message>
    <message>
        <source>Socket is already connected. (WSAEISCONN)</source>
        <translation>O socket já está conectado. (WSAEISCONN)</translation>
    </message>
    <message>
        <source>Socket is not connected. (WSAENOTCONN)</source>
        <translation>O socket não está conectado. (WSAENOTCONN)</translation>
    </message>
    <message>
        <source>Cannot send after socket shutdown. (WSAESHUTDOWN)</source>
        <translation>Não é possível enviar após o fechamento do socket. (WSAESHUTDOWN)</translation>
    </message>
    <message>
        <source>Too many references. (WSAETOOMANYREFS)</source>
        <translation>Referências demais. (WSAETOOMANYREFS)</translation>
    </message>
    <message>
        <source>Connection timed out. (WSAETIMEDOUT)</source>
        <translation>Tempo de conexão esgotado. (WSAETIMEDOUT)</translation>
    </message>
    <message>
        <source>Connection refused. (WSAECONNREFUSED)</source>
        <translation>Conexão recusada. (WSAECONNREFUSED)</translation>
    </message>
    <message>
        <source>Cannot translate name. (WSAELOOP)</source>
        <translation>Não é possível traduzir o nome. (WSAELOOP)</translation>
    </message>
    <message>
        <source>Name too long. (WSAENAMETOOLONG)</source>
        <translation>Nome longo demais. (WSAENAMETOOLONG)</translation>
    </message>
    <message>
        <source>Host is down. (WSAEHOSTDOWN)</source>
        <translation>O host está inativo. (WSAEHOSTDOWN)</translation>
    </message>
    <message>
        <source>No route to host. (WSAEHOSTUNREACH)</source>
        <translation>Sem rota para o host. (WSAEHOSTUNREACH)</translation>
    </message>
    <message>
        <source>Directory not empty. (WSAENOTEMPTY)</source>
        <translation>Diretório não está vazio. (WSAENOTEMPTY)</translation>
    </message>
    <message>
        <source>Too many processes. (WSAEPROCLIM)</source>
        <translation>Processos demais. (WSAEPROCLIM)</translation>
    </message>
    <message>
        <source>User quota exceeded. (WSAEUSERS)</source>
        <translation>Cota de usuários excedida. (WSAEUSERS)</translation>
    </message>
    <message>
        <source>Disk quota exceeded. (WSAEDQUOT)</source>
        <translation>Cota de disco excedida. (WSAEDQUOT)</translation>
    </message>
    <message>
        <source>Stale file handle reference. (WSAESTALE)</source>
        <translation>Referência de identificador de arquivo obsoleta. (WSAESTALE)</translation>
    </message>
    <message>
        <source>Item is remote. (WSAEREMOTE)</source>
        <translation>O item é remoto. (WSAEREMOTE)</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable. (WSASYSNOTREADY)</source>
        <translation>O subsistema de rede está indisponível. (WSASYSNOTREADY)</translation>
    </message>
    <message>
        <source>Winsock.dll version out of range. (WSAVERNOTSUPPORTED)</source>
        <translation>Versão de Winsock.dll fora do intervalo. (WSAVERNOTSUPPORTED)</translation>
    </message>
    <message>
        <source>Successful WSAStartup not yet performed. (WSANOTINITIALISED)</source>
        <translation>WSAStartup ainda não foi executado com sucesso. (WSANOTINITIALISED)</translation>
    </message>
    <message>
        <source>Graceful shutdown in progress. (WSAEDISCON)</source>
        <translation>Encerramento normal em andamento. (WSAEDISCON)</translation>
    </message>
    <message>
        <source>No more results. (WSAENOMORE)</source>
        <translation>Não há mais resultados. (WSAENOMORE)</translation>
    </message>
    <message>
        <source>Call has been canceled. (WSAECANCELLED)</source>
        <translation>A chamada foi cancelada. (WSAECANCELLED)</translation>
    </message>
    <message>
        <source>Procedure call table is invalid. (WSAEINVALIDPROCTABLE)</source>
        <translation>A tabela de chamadas de procedimento é inválida. (WSAEINVALIDPROCTABLE)</translation>
    </message>
    <message>
        <source>Service provider is invalid. (WSAEINVALIDPROVIDER)</source>
        <translation>O provedor de serviços é inválido. (WSAEINVALIDPROVIDER)</translation>
    </message>
    <message>
        <source>Service provider failed to initialize. (WSAEPROVIDERFAILEDINIT)</source>
        <translation>Falha ao inicializar o provedor de serviços. (WSAEPROVIDERFAILEDINIT)</translation>
    </message>
    <message>
        <source>System call failure. (WSASYSCALLFAILURE)</source>
        <translation>Falha na chamada de sistema. (WSASYSCALLFAILURE)</translation>
    </message>
    <message>
        <source>Service not found. (WSASERVICE_NOT_FOUND)</source>
        <translation>Serviço não encontrado. (WSASERVICE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Class type not found. (WSATYPE_NOT_FOUND)</source>
        <translation>Tipo de classe não encontrado. (WSATYPE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>No more results. (WSA_E_NO_MORE)</source>
        <translation>Não há mais resultados. (WSA_E_NO_MORE)</translation>
    </message>
    <message>
        <source>Call was canceled. (WSA_E_CANCELLED)</source>
        <translation>A chamada foi cancelada. (WSA_E_CANCELLED)</translation>
    </message>
    <message>
        <source>Database query was refused. (WSAEREFUSED)</source>
        <translation>A consulta ao banco de dados foi recusada. (WSAEREFUSED)</translation>
    </message>
    <message>
        <source>Host not found. (WSAHOST_NOT_FOUND)</source>
        <translation>Host não encontrado. (WSAHOST_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Nonauthoritative host not found. (WSATRY_AGAIN)</source>
        <translation>Host não autoritativo não encontrado. (WSATRY_AGAIN)</translation>
    </message>
    <message>
        <source>This is a nonrecoverable error. (WSANO_RECOVERY)</source>
        <translation>Este é um erro irrecuperável. (WSANO_RECOVERY)</translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. (WSANO_DATA)</source>
        <translation>Nome válido, nenhum registro do tipo solicitado. (WSANO_DATA)</translation>
    </message>
    <message>
        <source>QOS receivers. (WSA_QOS_RECEIVERS)</source>
        <translation>Receptores QOS. (WSA_QOS_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS senders. (WSA_QOS_SENDERS)</source>
        <translation>Emissores QOS. (WSA_QOS_SENDERS)</translation>
    </message>
    <message>
        <source>No QOS senders. (WSA_QOS_NO_SENDERS)</source>
        <translation>Nenhum emissor QOS. (WSA_QOS_NO_SENDERS)</translation>
    </message>
    <message>
        <source>QOS no receivers. (WSA_QOS_NO_RECEIVERS)</source>
        <translation>Nenhum receptor QOS. (WSA_QOS_NO_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS request confirmed. (WSA_QOS_REQUEST_CONFIRMED)</source>
        <translation>Solicitação QOS confirmada. (WSA_QOS_REQUEST_CONFIRMED)</translation>
    </message>
    <message>
        <source>QOS admission error. (WSA_QOS_ADMISSION_FAILURE)</source>
        <translation>Erro de admissão QOS. (WSA_QOS_ADMISSION_FAILURE)</translation>
    </message>
    <message>
        <source>QOS policy failure. (WSA_QOS_POLICY_FAILURE)</source>
        <translation>Falha de política QOS. (WSA_QOS_POLICY_FAILURE)</translation>
    </message>
    <message>
        <source>QOS bad style. (WSA_QOS_BAD_STYLE)</source>
        <translation>Estilo QOS inválido. (WSA_QOS_BAD_STYLE)</translation>
    </message>
    <message>
        <source>QOS bad object. (WSA_QOS_BAD_OBJECT)</source>
        <translation>Objeto QOS inválido. (WSA_QOS_BAD_OBJECT)</translation>
    </message>
    <message>
        <source>QOS traffic control error. (WSA_QOS_TRAFFIC_CTRL_ERROR)</source>
        <translation>Erro de controle de tráfego QOS. (WSA_QOS_TRAFFIC_CTRL_ERROR)</translation>
    </message>
    <message>
        <source>QOS generic error. (WSA_QOS_GENERIC_ERROR)</source>
        <translation>Erro QOS genérico. (WSA_QOS_GENERIC_ERROR)</translation>
    </message>
    <message>
        <source>QOS service type error. (WSA_QOS_ESERVICETYPE)</source>
        <translation>Erro de tipo de serviço QOS. (WSA_QOS_ESERVICETYPE)</translation>
    </message>
    <message>
        <source>QOS flowspec error. (WSA_QOS_EFLOWSPEC)</source>
        <translation>Erro de flowspec QOS. (WSA_QOS_EFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider buffer. (WSA_QOS_EPROVSPECBUF)</source>
        <translation>Buffer de provedor QOS inválido. (WSA_QOS_EPROVSPECBUF)</translation>
    </message>
    <message>
        <source>Invalid QOS filter style. (WSA_QOS_EFILTERSTYLE)</source>
        <translation>Estilo de filtro QOS inválido. (WSA_QOS_EFILTERSTYLE)</translation>
    </message>
    <message>
        <source>Invalid QOS filter type. (WSA_QOS_EFILTERTYPE)</source>
        <translation>Tipo de filtro QOS inválido. (WSA_QOS_EFILTERTYPE)</translation>
    </message>
    <message>
        <source>Incorrect QOS filter count. (WSA_QOS_EFILTERCOUNT)</source>
        <translation>Número de filtros QOS incorreto. (WSA_QOS_EFILTERCOUNT)</translation>
    </message>
    <message>
        <source>Invalid QOS object length. (WSA_QOS_EOBJLENGTH)</source>
        <translation>Comprimento de objeto QOS inválido. (WSA_QOS_EOBJLENGTH)</translation>
    </message>
    <message>
        <source>Incorrect QOS flow count. (WSA_QOS_EFLOWCOUNT)</source>
        <translation>Número de fluxos QOS incorreto. (WSA_QOS_EFLOWCOUNT)</translation>
    </message>
    <message>
        <source>Unrecognized QOS object. (WSA_QOS_EUNKOWNPSOBJ)</source>
        <translation>Objeto QOS não reconhecido. (WSA_QOS_EUNKOWNPSOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS policy object. (WSA_QOS_EPOLICYOBJ)</source>
        <translation>Objeto de política QOS inválido. (WSA_QOS_EPOLICYOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS flow descriptor. (WSA_QOS_EFLOWDESC)</source>
        <translation>Descritor de fluxo QOS inválido. (WSA_QOS_EFLOWDESC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific flowspec. (WSA_QOS_EPSFLOWSPEC)</source>
        <translation>Flowspec QOS específica do provedor inválida. (WSA_QOS_EPSFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific filterspec. (WSA_QOS_EPSFILTERSPEC)</source>
        <translation>Filterspec QOS específica do provedor inválida. (WSA_QOS_EPSFILTERSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS shape discard mode object. (WSA_QOS_ESDMODEOBJ)</source>
        <translation>Objeto de modo de descarte QOS inválido. (WSA_QOS_ESDMODEOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS shaping rate object. (WSA_QOS_ESHAPERATEOBJ)</source>
        <translation>Objeto de taxa de modelagem QOS inválido. (WSA_QOS_ESHAPERATEOBJ)</translation>
    </message>
    <message>
        <source>Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)</source>
        <translation>Tipo de elemento de política QOS reservado. (WSA_QOS_RESERVED_PETYPE)</translation>
    </message>
    <message>
        <source>Some other mystery problem</source>
        <translation>Outro problema desconhecido</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erro de memória</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Não é possível abrir o arquivo</translation>
    </message>
    <message>
        <source>Cannot find a free sound driver</source>
        <translation>Nenhum driver de som livre encontrado</translation>
    </message>
    <message>
        <source>The sample buffer was lost</source>
        <translation>O buffer de amostras foi perdido</translation>
    </message>
    <message>
        <source>Invalid handle</source>
        <translation>Identificador inválido</translation>
    </message>
    <message>
        <source>Unsupported sample format</source>
        <translation>Formato de amostra não suportado</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Posição inválida</translation>
    </message>
    <message>
        <source>BASS_Init has not been successfully called</source>
        <translation>BASS_Init não foi chamado com sucesso</translation>
    </message>
    <message>
        <source>BASS_Start has not been successfully called</source>
        <translation>BASS_Start não foi chamado com sucesso</translation>
    </message>
    <message>
        <source>Already initialized/paused/whatever</source>
        <translation>Já inicializado, pausado ou similar</translation>
    </message>
    <message>
        <source>Can&apos;t get a free channel</source>
        <translation>Nenhum canal livre disponível</translation>
    </message>
    <message>
        <source>An illegal type was specified</source>
        <translation>Foi indicado um tipo não permitido</translation>
    </message>
    <message>
        <source>An illegal parameter was specified</source>
        <translation>Foi indicado um parâmetro não permitido</translation>
    </message>
    <message>
        <source>No 3D support</source>
        <translation>Sem suporte a 3D</translation>
    </message>
    <message>
        <source>No EAX support</source>
        <translation>Sem suporte a EAX</translation>
    </message>
    <message>
        <source>Illegal device number</source>
        <translation>Número de dispositivo não permitido</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Não está tocando</translation>
    </message>
    <message>
        <source>Illegal sample rate</source>
        <translation>Taxa de amostragem não permitida</translation>
    </message>
    <message>
        <source>The stream is not a file stream</source>
        <translation>O stream não é um stream de arquivo</translation>
    </message>
    <message>
        <source>No hardware voices available</source>
        <translation>Nenhuma voz de hardware disponível</translation>
    </message>
    <message>
        <source>The MOD music has no sequence data</source>
        <translation>A música MOD não tem dados de sequência</translation>
    </message>
    <message>
        <source>No internet connection could be opened</source>
        <translation>Não foi possível abrir nenhuma conexão com a internet</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file</source>
        <translation>Não foi possível criar o arquivo</translation>
    </message>
    <message>
        <source>Effects are not enabled</source>
        <translation>Os efeitos não estão ativados</translation>
    </message>
    <message>
        <source>Requested data is not available</source>
        <translation>Os dados solicitados não estão disponíveis</translation>
    </message>
    <message>
        <source>The channel is a &quot;decoding channel&quot;</source>
        <translation>O canal é um “canal de decodificação”</translation>
    </message>
    <message>
        <source>A sufficient DirectX version is not installed</source>
        <translation>Não há uma versão suficiente do DirectX instalada</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Tempo de conexão esgotado</translation>
    </message>
    <message>
        <source>Unsupported file format</source>
        <translation>Formato de arquivo não suportado</translation>
    </message>
    <message>
        <source>Unavailable speaker</source>
        <translation>Alto-falante indisponível</translation>
    </message>
    <message>
        <source>Invalid BASS version (used by add-ons)</source>
        <translation>Versão do BASS inválida (usada por complementos)</translation>
    </message>
    <message>
        <source>Codec is not available/supported</source>
        <translation>Codec indisponível ou não suportado</translation>
    </message>
    <message>
        <source>The channel/file has ended</source>
        <translation>O canal ou o arquivo terminou</translation>
    </message>
    <message>
        <source>The device is busy</source>
        <translation>O dispositivo está ocupado</translation>
    </message>
    <message>
        <source>Unknown response</source>
        <translation>Resposta desconhecida</translation>
    </message>
    <message>
        <source>Unrecognized socket error code</source>
        <translation>Código de erro de socket não reconhecido</translation>
    </message>
    <message>
        <source>Not a BASS error code</source>
        <translation>Não é um código de erro do BASS</translation>
    </message>
    <message>
        <source>Playlist contains no source URLs</source>
        <translation>A playlist não contém endereços de origem</translation>
    </message>
    <message>
        <source>Unsupported playlist format</source>
        <translation>Formato de playlist não suportado</translation>
    </message>
    <message>
        <source>Unsupported playback protocol</source>
        <translation>Protocolo de reprodução não suportado</translation>
    </message>
    <message>
        <source>Playlists or redirections nested too deeply</source>
        <translation>Playlists ou redirecionamentos aninhados demais</translation>
    </message>
    <message>
        <source>Undefined error code</source>
        <translation>Código de erro não definido</translation>
    </message>
    <message>
        <source>Exception (Message was not stored)</source>
        <translation>Exceção (a mensagem não foi guardada)</translation>
    </message>
    <message>
        <source>Other network error</source>
        <translation>Outro erro de rede</translation>
    </message>
    <message>
        <source>Unhandled redirection response</source>
        <translation>Resposta de redirecionamento não tratada</translation>
    </message>
    <message>
        <source>Unknown result code or error message</source>
        <translation>Código de resultado ou mensagem de erro desconhecido</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Exceção %1: %2</translation>
    </message>
    <message>
        <source>Cannot set source ID to %1. Source ID already set as %2</source>
        <translation>Não é possível definir o ID da fonte como %1. Ele já é %2</translation>
    </message>
    <message>
        <source>%1: No station assigned</source>
        <translation>%1: nenhuma estação atribuída</translation>
    </message>
    <message>
        <source>%1: Conversion of field &quot;%2&quot; to text is undefined</source>
        <translation>%1: a conversão do campo “%2” em texto não está definida</translation>
    </message>
    <message>
        <source>%1: Field &quot;%2&quot; is not registered as enumerated type</source>
        <translation>%1: o campo “%2” não está registrado como tipo enumerado</translation>
    </message>
    <message>
        <source>%1: Do not know how to test field &quot;%2&quot; for null value</source>
        <translation>%1: não se sabe como testar se o campo “%2” está vazio</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exceção</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>Erro de socket</translation>
    </message>
    <message>
        <source>Http Error</source>
        <translation>Erro HTTP</translation>
    </message>
    <message>
        <source>Bass error</source>
        <translation>Erro de áudio</translation>
    </message>
    <message>
        <source>Redirection failure</source>
        <translation>Falha de redirecionamento</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erro do sistema</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erro interno</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Task dialog</source>
        <translation>Diálogo de tarefa</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>Less information</source>
        <translation>Menos informações</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Cabeçalho</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Rodapé</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Conteúdo</translation>
    </message>
</context>
<context>
    <name>TTaskDialogIconView</name>
    <message>
        <source>Picture</source>
        <translation>Imagem</translation>
    </message>
</context>
<context>
    <name>TTitleNotifier</name>
    <message>
        <source>Like This Song</source>
        <translation>Curtir esta música</translation>
    </message>
</context>
<context>
    <name>TVisualLogForm</name>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Log de atividade do Quorvanel Radio</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Log de atividade</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mensagens do log</translation>
    </message>
    <message>
        <source>Show Log on Startup</source>
        <translation>Mostrar log ao iniciar</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Próximo nível</translation>
    </message>
    <message>
        <source>&amp;Level (%1)</source>
        <translation>&amp;Nível (%1)</translation>
    </message>
    <message>
        <source>Level (%1)</source>
        <translation>Nível (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TVisualLogModel</name>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
</context>
</TS>
