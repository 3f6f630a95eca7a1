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
        <source>Alarm: set for %1</source>
        <translation>Alarme: definido para %1</translation>
    </message>
    <message>
        <source>Alarm: off</source>
        <translation>Alarme: desligado</translation>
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
        <source>%n stations</source>
        <translation>
            <numerusform>%n estação</numerusform>
            <numerusform>%n estações</numerusform>
        </translation>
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
        <source>%n stations</source>
        <translation>
            <numerusform>%n estação</numerusform>
            <numerusform>%n estações</numerusform>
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
