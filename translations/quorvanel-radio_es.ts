<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
</context>
<context>
    <name>TAlarm</name>
    <message>
        <source>Once</source>
        <translation>Una vez</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>&amp;Wake me up with the radio</source>
        <translation>&amp;Despertarme con la radio</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Hora:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Días:</translation>
    </message>
    <message>
        <source>Type part of a station&apos;s name</source>
        <translation>Escriba parte del nombre de una emisora</translation>
    </message>
    <message>
        <source>Find station</source>
        <translation>Buscar emisora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Emisora:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volumen:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Al instante</translation>
    </message>
    <message>
        <source>&amp;Rising over:</source>
        <translation>&amp;Subida durante:</translation>
    </message>
    <message>
        <source>S&amp;nooze:</source>
        <translation>&amp;Posponer:</translation>
    </message>
    <message>
        <source>&amp;Keep the computer awake while an alarm is set</source>
        <translation>&amp;Mantener el equipo despierto mientras haya una alarma puesta</translation>
    </message>
    <message>
        <source>A computer that is asleep cannot be woken by a program: the alarm rings only if the computer is awake at that time. Keeping it awake stops it from falling asleep by itself; it still sleeps when you close the lid or choose to suspend.</source>
        <translation>Un programa no puede despertar un equipo suspendido: la alarma solo suena si el equipo está despierto a esa hora. Mantenerlo despierto evita que se suspenda por sí solo; aun así se suspende si cierra la tapa o elige suspender.</translation>
    </message>
    <message>
        <source>The station played last</source>
        <translation>La última emisora escuchada</translation>
    </message>
    <message>
        <source>No day chosen: the alarm rings once.</source>
        <translation>Ningún día elegido: la alarma suena una vez.</translation>
    </message>
    <message>
        <source>Rings on: %1</source>
        <translation>Suena los: %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próxima alarma: %1</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>La alarma está desactivada.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Posponer</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
</context>
<context>
    <name>TAlarmService</name>
    <message>
        <source>&amp;Alarm...</source>
        <translation>&amp;Alarma...</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Posponer la alarma</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Detener la alarma</translation>
    </message>
    <message>
        <source>Next alarm</source>
        <translation>Próxima alarma</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Alarma %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Próxima alarma: %1</translation>
    </message>
    <message>
        <source>Snooze %1</source>
        <translation>Posponer %1</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Alarma pospuesta hasta %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarma</translation>
    </message>
    <message>
        <source>The alarm is ringing</source>
        <translation>La alarma está sonando</translation>
    </message>
    <message>
        <source>The station is silent: playing the alarm sound</source>
        <translation>La emisora está en silencio: sonando el tono de alarma</translation>
    </message>
    <message>
        <source>The radio is playing</source>
        <translation>La radio está sonando</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Reproduciendo %1</translation>
    </message>
    <message>
        <source>Stop ends the alarm</source>
        <translation>Detener termina la alarma</translation>
    </message>
    <message>
        <source>An alarm is set for %1</source>
        <translation>Hay una alarma puesta para %1</translation>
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
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
</context>
<context>
    <name>TBrowseStationsForm</name>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Género</translation>
    </message>
    <message>
        <source>Filter genres</source>
        <translation>Filtrar géneros</translation>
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
        <translation>Explorar emisoras</translation>
    </message>
    <message>
        <source>Most stations first</source>
        <translation>Más emisoras primero</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Order of the values</source>
        <translation>Orden de los valores</translation>
    </message>
    <message>
        <source>&amp;Order of the values:</source>
        <translation>&amp;Orden de los valores:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>(All) (%1)</source>
        <translation>(Todos) (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Choose a genre, country or language.</source>
        <translation>Elija un género, un país o un idioma.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 emisora</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln emisora</numerusform>
            <numerusform>%Ln emisoras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCatalogue</name>
    <message>
        <source>Error %1. Could not rename %2 to %3: %4</source>
        <translation>Error %1. No se pudo cambiar el nombre de %2 a %3: %4</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>No se encontró el archivo de base de datos: %1</translation>
    </message>
    <message>
        <source>Backup directory %1 does not exist and could not be created</source>
        <translation>La carpeta de copias de seguridad %1 no existe y no se pudo crear</translation>
    </message>
    <message>
        <source>Error %1 while creating backup of database %2 to %3. %4</source>
        <translation>Error %1 al crear la copia de seguridad de la base de datos %2 en %3. %4</translation>
    </message>
    <message>
        <source>Error %1. Could not rename temporary file to final database filename: %2</source>
        <translation>Error %1. No se pudo cambiar el nombre del archivo temporal al nombre definitivo de la base de datos: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Qualifier [%1] does not refer to a searchable column</source>
        <translation>El calificador [%1] no se refiere a ninguna columna en la que se pueda buscar</translation>
    </message>
    <message>
        <source>Cannot open database %1, because another database is already open (%2)</source>
        <translation>No se puede abrir la base de datos %1 porque ya hay otra base de datos abierta (%2)</translation>
    </message>
    <message>
        <source>Cannot open database %1: %2</source>
        <translation>No se puede abrir la base de datos %1: %2</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBReader: Database is not open</source>
        <translation>TRadioDB.GetDBReader: la base de datos no está abierta</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Database is not open</source>
        <translation>TRadioDB.GetDBWriter: la base de datos no está abierta</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Cannot write to the database, because it was opened in read-only mode.</source>
        <translation>TRadioDB.GetDBWriter: no se puede escribir en la base de datos porque se abrió en modo de solo lectura.</translation>
    </message>
    <message>
        <source>LikePatternFromSearchText: Search text contains a NUL character, which cannot be searched</source>
        <translation>LikePatternFromSearchText: el texto de búsqueda contiene un carácter NUL, que no se puede buscar</translation>
    </message>
    <message>
        <source>%1: Search text contains a NUL character, which cannot be searched</source>
        <translation>%1: el texto de búsqueda contiene un carácter NUL, que no se puede buscar</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>el archivo está protegido contra escritura</translation>
    </message>
    <message>
        <source>the database connection is closed</source>
        <translation>la conexión con la base de datos está cerrada</translation>
    </message>
    <message>
        <source>the statement text is empty</source>
        <translation>el texto de la instrucción está vacío</translation>
    </message>
    <message>
        <source>the statement&apos;s database connection is closed</source>
        <translation>la conexión con la base de datos de la instrucción está cerrada</translation>
    </message>
    <message>
        <source>(%1) Error while loading XML document %2 :: Code: %3  Line: %4  LinePos: %5 :: Reason: %6</source>
        <translation>(%1) Error al cargar el documento XML %2 :: Código: %3  Línea: %4  Columna: %5 :: Motivo: %6</translation>
    </message>
    <message>
        <source>(%1) Unassigned root element in file %2. The XML document is empty.</source>
        <translation>(%1) No hay elemento raíz en el archivo %2. El documento XML está vacío.</translation>
    </message>
    <message>
        <source>(%1) Invalid root element &quot;%2&quot; in file %3. Expected: %4</source>
        <translation>(%1) Elemento raíz «%2» no válido en el archivo %3. Se esperaba: %4</translation>
    </message>
    <message>
        <source>(%1) Could not find required element &quot;%2&quot;. The file appears to be empty or is damaged.</source>
        <translation>(%1) No se encontró el elemento obligatorio «%2». El archivo parece estar vacío o dañado.</translation>
    </message>
</context>
<context>
    <name>TCatalogueRecoveryDialog</name>
    <message>
        <source>Quorvanel Radio :: damaged station catalogue</source>
        <translation>Quorvanel Radio :: catálogo de emisoras dañado</translation>
    </message>
    <message>
        <source>The station catalogue is damaged and cannot be used. This can happen after a crash, a power loss or a failing disk.</source>
        <translation>El catálogo de emisoras está dañado y no se puede usar. Esto puede ocurrir tras un bloqueo, un corte de corriente o un fallo del disco.</translation>
    </message>
    <message>
        <source>How do you want to go on?</source>
        <translation>¿Cómo desea continuar?</translation>
    </message>
    <message>
        <source>The damaged file is kept beside the new catalogue, renamed with &quot;.damaged&quot; and the date; it is never deleted.</source>
        <translation>El archivo dañado se conserva junto al nuevo catálogo, renombrado con «.damaged» y la fecha; nunca se elimina.</translation>
    </message>
    <message>
        <source>Catalogue file: %1&lt;br&gt;Error: %2</source>
        <translation>Archivo del catálogo: %1&lt;br&gt;Error: %2</translation>
    </message>
    <message>
        <source>Rebuild the catalogue from the built-in station list (recommended)</source>
        <translation>Reconstruir el catálogo a partir de la lista de emisoras incluida (recomendado)</translation>
    </message>
    <message>
        <source>Carries over what can still be read: favourites, ratings, notes, play history, songs heard and the stations you added or edited.</source>
        <translation>Conserva lo que aún se puede leer: favoritos, valoraciones, notas, historial de reproducción, canciones escuchadas y las emisoras que añadió o editó.</translation>
    </message>
    <message>
        <source>Start with an empty catalogue</source>
        <translation>Empezar con un catálogo vacío</translation>
    </message>
    <message>
        <source>Nothing is carried over.</source>
        <translation>No se conserva nada.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>The catalogue stays as it is; nothing is changed.</source>
        <translation>El catálogo se queda como está; no se cambia nada.</translation>
    </message>
</context>
<context>
    <name>TDesktopIntegration</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Tiempo restante</translation>
    </message>
    <message>
        <source>Time Left: %1</source>
        <translation>Tiempo restante: %1</translation>
    </message>
    <message>
        <source>Sleep timer: playback stops in %1</source>
        <translation>Temporizador: la reproducción se detiene en %1</translation>
    </message>
    <message>
        <source>Sleep timer is off</source>
        <translation>El temporizador está desactivado</translation>
    </message>
    <message>
        <source>Sleep timer: playback stopped</source>
        <translation>Temporizador: reproducción detenida</translation>
    </message>
    <message numerus="yes">
        <source>Sleep timer: playback stops in %n minutes</source>
        <translation>
            <numerusform>Temporizador: la reproducción se detiene en %n minuto</numerusform>
            <numerusform>Temporizador: la reproducción se detiene en %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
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
        <translation>Actualizar emisoras desde el directorio</translation>
    </message>
    <message>
        <source>Stations of the catalogue are compared with the community station directory on the internet: stations found there by their address get its current names, tags, web sites and addresses. Stations you added or edited, your favourites, ratings and history are not changed.</source>
        <translation>Las emisoras del catálogo se comparan con el directorio comunitario de emisoras en Internet: las emisoras encontradas allí por su dirección reciben sus nombres, etiquetas, sitios web y direcciones actuales. Las emisoras que usted añadió o editó, sus favoritas, valoraciones e historial no cambian.</translation>
    </message>
    <message>
        <source>&amp;Add the directory&apos;s stations that the catalogue does not have</source>
        <translation>&amp;Añadir las emisoras del directorio que el catálogo no tiene</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>The catalogue was never updated from the directory.</source>
        <translation>El catálogo nunca se ha actualizado desde el directorio.</translation>
    </message>
    <message>
        <source>Last update: %1</source>
        <translation>Última actualización: %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Asking the station directory...</source>
        <translation>Consultando el directorio de emisoras...</translation>
    </message>
    <message>
        <source>%1 stations of the directory read; %2 linked, %3 updated, %4 added</source>
        <translation>%1 emisoras del directorio leídas; %2 enlazadas, %3 actualizadas, %4 añadidas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Done: %1 stations linked, %2 updated, %3 added.</source>
        <translation>Hecho: %1 emisoras enlazadas, %2 actualizadas, %3 añadidas.</translation>
    </message>
    <message>
        <source>Cancelled. The pages read so far are kept: %1 stations updated.</source>
        <translation>Cancelado. Las páginas leídas hasta ahora se conservan: %1 emisoras actualizadas.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>La actualización falló: %1</translation>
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
        <translation>Clásica</translation>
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
        <translation>Ecualizador</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activado</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Preajuste:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Same for &amp;all stations</source>
        <translation>Igual para &amp;todas las emisoras</translation>
    </message>
    <message>
        <source>Each &amp;station its own</source>
        <translation>Cada &amp;emisora el suyo</translation>
    </message>
    <message>
        <source>Pre-amp</source>
        <translation>Preamplificador</translation>
    </message>
    <message>
        <source>%1, gain in dB</source>
        <translation>%1, ganancia en dB</translation>
    </message>
    <message>
        <source>Off: the sound passes untouched.</source>
        <translation>Desactivado: el sonido pasa sin cambios.</translation>
    </message>
    <message>
        <source>These settings are the playing station&apos;s own.</source>
        <translation>Estos ajustes son propios de la emisora en reproducción.</translation>
    </message>
    <message>
        <source>These settings are for all stations.</source>
        <translation>Estos ajustes son para todas las emisoras.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Guardar preajuste</translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation>&amp;Nombre del preajuste:</translation>
    </message>
    <message>
        <source>Please choose a name that is not empty and not one of the built-in presets.</source>
        <translation>Elija un nombre que no esté vacío y que no sea el de un preajuste incorporado.</translation>
    </message>
</context>
<context>
    <name>TEqualizerService</name>
    <message>
        <source>&amp;Equalizer...</source>
        <translation>&amp;Ecualizador...</translation>
    </message>
</context>
<context>
    <name>TFrameReadoutLabels</name>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>Genre, network and country</source>
        <translation>Género, cadena y país</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Sitio web de la emisora</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notificación</translation>
    </message>
</context>
<context>
    <name>TIdleInhibitor</name>
    <message>
        <source>The system bus cannot be reached</source>
        <translation>No se puede acceder al bus del sistema</translation>
    </message>
</context>
<context>
    <name>TLocationOpener</name>
    <message>
        <source>the player is not ready</source>
        <translation>el reproductor no está listo</translation>
    </message>
    <message>
        <source>not a stream address or a playlist file</source>
        <translation>no es una dirección de flujo ni una lista de reproducción</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>not a playlist file (M3U, PLS, ASX, WAX or WSX)</source>
        <translation>no es una lista de reproducción (M3U, PLS, ASX, WAX o WSX)</translation>
    </message>
    <message>
        <source>the file is too large for a playlist</source>
        <translation>el archivo es demasiado grande para una lista de reproducción</translation>
    </message>
    <message>
        <source>the playlist holds no stream address</source>
        <translation>la lista de reproducción no contiene ninguna dirección de flujo</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>No se puede reproducir «%1»: %2</translation>
    </message>
</context>
<context>
    <name>TMasterDataModule</name>
    <message>
        <source>Quorvanel Radio :: new database required</source>
        <translation>Quorvanel Radio :: se necesita una base de datos nueva</translation>
    </message>
    <message>
        <source>It seems that the radio stations database does not exist yet. It will be created automatically. Choose an option below. If you click Cancel, the program will exit.</source>
        <translation>Parece que la base de datos de emisoras de radio aún no existe. Se creará automáticamente. Elija una opción abajo. Si pulsa Cancelar, el programa se cerrará.</translation>
    </message>
    <message>
        <source>Choose whether to start with a built-in database of radio stations, or with a new, empty database.</source>
        <translation>Elija si desea empezar con una base de datos de emisoras de radio incorporada o con una base de datos nueva y vacía.</translation>
    </message>
    <message>
        <source>Start with built-in database of radio stations (recommended)</source>
        <translation>Empezar con la base de datos de emisoras incorporada (recomendado)</translation>
    </message>
    <message>
        <source>Start with an empty database</source>
        <translation>Empezar con una base de datos vacía</translation>
    </message>
    <message>
        <source>Play a radio station from URL address</source>
        <translation>Reproducir una emisora de radio desde una dirección URL</translation>
    </message>
    <message>
        <source>Enter the address of the radio station stream</source>
        <translation>Introduzca la dirección del flujo de la emisora de radio</translation>
    </message>
    <message>
        <source>Enter URL address (http, https and mms protocols only)</source>
        <translation>Introduzca la dirección URL (solo protocolos http, https y mms)</translation>
    </message>
    <message>
        <source>Quorvanel Radio began as a small, quick player for the stations its author listens to every day, and grew from there.</source>
        <translation>Quorvanel Radio empezó como un reproductor pequeño y rápido para las emisoras que su autor escucha cada día, y ha crecido desde entonces.</translation>
    </message>
    <message>
        <source>Please report problems and ideas to radio@quorvanel.example - a short description of what happened helps a lot.</source>
        <translation>Informe de problemas e ideas a radio@quorvanel.example: una breve descripción de lo ocurrido ayuda mucho.</translation>
    </message>
    <message>
        <source>Edition: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Edición: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Acerca de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Pre-release version! This program is not fully functional yet. It&apos;s OK if features are still missing :)</source>
        <translation>¡Versión preliminar! Este programa aún no es completamente funcional. No pasa nada si todavía faltan funciones :)</translation>
    </message>
    <message>
        <source>A small player for internet radio: play the stations of your own catalogue, keep favourites and a history, or open any stream address.</source>
        <translation>Un pequeño reproductor de radio por Internet: escuche las emisoras de su propio catálogo, guarde favoritas y un historial, o abra cualquier dirección de flujo.</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visitar la página del programa</translation>
    </message>
</context>
<context>
    <name>TNetwork</name>
    <message>
        <source>The station directory did not count the click</source>
        <translation>El directorio de emisoras no contó la escucha</translation>
    </message>
    <message>
        <source>No server of the station directory could be found (is the computer connected to the internet?)</source>
        <translation>No se encontró ningún servidor del directorio de emisoras (¿está el equipo conectado a Internet?)</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at byte %2</source>
        <translation>No es un documento JSON: %1 en el byte %2</translation>
    </message>
    <message>
        <source>The answer is not a list of stations</source>
        <translation>La respuesta no es una lista de emisoras</translation>
    </message>
    <message>
        <source>No host name in the address</source>
        <translation>La dirección no contiene ningún nombre de host</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source> (more than %1 KiB)</source>
        <translation> (más de %1 KiB)</translation>
    </message>
    <message>
        <source>TPlaylistReader.LoadFromFile: Cannot open %1: %2</source>
        <translation>TPlaylistReader.LoadFromFile: no se puede abrir %1: %2</translation>
    </message>
</context>
<context>
    <name>TNewDatabaseForm</name>
    <message>
        <source>Create a new Quorvanel Radio database</source>
        <translation>Crear una base de datos nueva de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Before you can use Quorvanel Radio, we must create a database where radio stations are stored. </source>
        <translation>Antes de poder usar Quorvanel Radio, debemos crear una base de datos donde se guardan las emisoras de radio. </translation>
    </message>
    <message>
        <source>The process may take a few moments to complete.</source>
        <translation>El proceso puede tardar unos momentos.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Generating a new, empty database...</source>
        <translation>Generando una base de datos nueva y vacía...</translation>
    </message>
    <message>
        <source>Finished generating new database. Click Close to continue.</source>
        <translation>Base de datos nueva generada. Pulse Cerrar para continuar.</translation>
    </message>
    <message>
        <source>Importing default radio stations...</source>
        <translation>Importando las emisoras de radio predeterminadas...</translation>
    </message>
    <message numerus="yes">
        <source>Finished importing %n radio stations. Click Close to continue.</source>
        <translation>
            <numerusform>Se importó %n emisora de radio. Pulse Cerrar para continuar.</numerusform>
            <numerusform>Se importaron %n emisoras de radio. Pulse Cerrar para continuar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>TPlatform</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Índice de lista fuera de los límites (%1)</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Formato «%1» no válido o incompatible con el argumento</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>No se puede escribir en %1: %2</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>No se puede asignar un %1 a un %2</translation>
    </message>
</context>
<context>
    <name>TPlayback</name>
    <message>
        <source>An incorrect version of BASS.DLL was loaded. Please reinstall the application.</source>
        <translation>Se cargó una versión incorrecta de BASS.DLL. Vuelva a instalar la aplicación.</translation>
    </message>
    <message>
        <source>Error %1 initializing BASS library: %2.</source>
        <translation>Error %1 al inicializar la biblioteca BASS: %2.</translation>
    </message>
    <message>
        <source>Error %1 releasing BASS library: %2.</source>
        <translation>Error %1 al liberar la biblioteca BASS: %2.</translation>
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
        <translation>Importar emisoras</translation>
    </message>
    <message>
        <source>The favourite stations, in the order of the Favorites menu, as a playlist file. The file name&apos;s extension chooses the format: .m3u, .pls or .xspf.</source>
        <translation>Las emisoras favoritas, en el orden del menú Favoritas, como lista de reproducción. La extensión del nombre de archivo elige el formato: .m3u, .pls o .xspf.</translation>
    </message>
    <message>
        <source>The entries of a playlist file (M3U, PLS, XSPF, ASX, WAX or WSX) become stations; addresses the catalogue knows keep their station.</source>
        <translation>Las entradas de una lista de reproducción (M3U, PLS, XSPF, ASX, WAX o WSX) se convierten en emisoras; las direcciones que el catálogo conoce mantienen su emisora.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Archivo:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;All sources of each station (else its best one)</source>
        <translation>&amp;Todas las fuentes de cada emisora (si no, la mejor)</translation>
    </message>
    <message>
        <source>&amp;Mark the stations as favorites</source>
        <translation>&amp;Marcar las emisoras como favoritas</translation>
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
        <translation>Listas M3U (*.m3u *.m3u8);;Listas PLS (*.pls);;Listas XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;All files (*)</source>
        <translation>Listas de reproducción (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TPlaylistImporter</name>
    <message>
        <source>Choose a file name ending in .m3u, .m3u8, .pls or .xspf</source>
        <translation>Elija un nombre de archivo que termine en .m3u, .m3u8, .pls o .xspf</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1 is not a playlist file: choose an M3U, PLS, XSPF, ASX, WAX or WSX file</source>
        <translation>%1 no es una lista de reproducción: elija un archivo M3U, PLS, XSPF, ASX, WAX o WSX</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (%2 MB; at most %3 MB are read)</source>
        <translation>%1 es demasiado grande para una lista de reproducción (%2 MB; se leen como máximo %3 MB)</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (at most %2 MB are read)</source>
        <translation>%1 es demasiado grande para una lista de reproducción (se leen como máximo %2 MB)</translation>
    </message>
    <message>
        <source>%1 is not a playlist: it holds binary data</source>
        <translation>%1 no es una lista de reproducción: contiene datos binarios</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 that can be imported at once</source>
        <translation>%1 contiene %2 entradas, más de las %3 que se pueden importar de una vez</translation>
    </message>
    <message>
        <source>No station addresses were found in %1</source>
        <translation>No se encontraron direcciones de emisoras en %1</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferred stream quality</source>
        <translation>Calidad de flujo preferida</translation>
    </message>
    <message>
        <source>Which of a station&apos;s streams to try first: the highest, a medium or the lowest bit rate.</source>
        <translation>Qué flujos de una emisora probar primero: la tasa de bits más alta, una media o la más baja.</translation>
    </message>
    <message>
        <source>The volume bar changes</source>
        <translation>La barra de volumen cambia</translation>
    </message>
    <message>
        <source>The system&apos;s volume for every program, or only the player&apos;s own volume.</source>
        <translation>El volumen del sistema para todos los programas, o solo el volumen propio del reproductor.</translation>
    </message>
    <message>
        <source>Set the system volume when the player starts</source>
        <translation>Ajustar el volumen del sistema al iniciar el reproductor</translation>
    </message>
    <message>
        <source>At start-up the system volume is set to the start-up volume below.</source>
        <translation>Al iniciar, el volumen del sistema se ajusta al volumen de inicio de abajo.</translation>
    </message>
    <message>
        <source>Start-up volume</source>
        <translation>Volumen de inicio</translation>
    </message>
    <message>
        <source>The system volume set at start-up (0 to 100), when the setting above is on.</source>
        <translation>El volumen del sistema ajustado al iniciar (0 a 100), cuando la opción de arriba está activada.</translation>
    </message>
    <message>
        <source>Remember each station&apos;s volume</source>
        <translation>Recordar el volumen de cada emisora</translation>
    </message>
    <message>
        <source>A station plays at the volume it was last heard at.</source>
        <translation>Una emisora suena al volumen con el que se escuchó por última vez.</translation>
    </message>
    <message>
        <source>Play the last station when the player starts</source>
        <translation>Reproducir la última emisora al iniciar el reproductor</translation>
    </message>
    <message>
        <source>Otherwise the last station is only selected, ready to play.</source>
        <translation>Si no, la última emisora solo queda seleccionada, lista para reproducir.</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Iniciar minimizado</translation>
    </message>
    <message>
        <source>The player starts with its window hidden in the tray.</source>
        <translation>El reproductor se inicia con su ventana oculta en la bandeja.</translation>
    </message>
    <message>
        <source>Say what is new after an update</source>
        <translation>Contar las novedades tras una actualización</translation>
    </message>
    <message>
        <source>After an update, or on the first run, a notice tells about the new version.</source>
        <translation>Tras una actualización, o en el primer inicio, un aviso presenta la nueva versión.</translation>
    </message>
    <message>
        <source>Wait for a server at most (seconds)</source>
        <translation>Esperar a un servidor como máximo (segundos)</translation>
    </message>
    <message>
        <source>How long to wait for an answer from a server before giving up on it.</source>
        <translation>Cuánto esperar la respuesta de un servidor antes de desistir.</translation>
    </message>
    <message>
        <source>Longest download (seconds)</source>
        <translation>Descarga más larga (segundos)</translation>
    </message>
    <message>
        <source>A playlist or station icon that takes longer to download is given up.</source>
        <translation>Se abandona una lista de reproducción o un icono de emisora que tarde más en descargarse.</translation>
    </message>
    <message>
        <source>Largest playlist file (KiB)</source>
        <translation>Lista de reproducción más grande (KiB)</translation>
    </message>
    <message>
        <source>A playlist file larger than this is refused.</source>
        <translation>Se rechaza una lista de reproducción más grande.</translation>
    </message>
    <message>
        <source>Read playlist files in the player</source>
        <translation>Leer las listas de reproducción en el reproductor</translation>
    </message>
    <message>
        <source>A station&apos;s playlist is downloaded and its addresses are tried one by one.</source>
        <translation>La lista de reproducción de una emisora se descarga y sus direcciones se prueban una a una.</translation>
    </message>
    <message>
        <source>Show buffering progress</source>
        <translation>Mostrar el progreso del búfer</translation>
    </message>
    <message>
        <source>While a stream connects, the status line shows how far it has buffered.</source>
        <translation>Mientras un flujo se conecta, la línea de estado muestra cuánto ha almacenado en el búfer.</translation>
    </message>
    <message>
        <source>Name the player gives to servers</source>
        <translation>Nombre que el reproductor da a los servidores</translation>
    </message>
    <message>
        <source>The User-Agent text sent with every request; empty means the player&apos;s own name.</source>
        <translation>El texto User-Agent enviado con cada petición; vacío significa el nombre propio del reproductor.</translation>
    </message>
    <message>
        <source>Give the Browse Stations window its own task-bar button</source>
        <translation>Botón propio en la barra de tareas para Explorar emisoras</translation>
    </message>
    <message>
        <source>Otherwise the window belongs to the main window and has no button of its own.</source>
        <translation>Si no, la ventana pertenece a la ventana principal y no tiene botón propio.</translation>
    </message>
    <message>
        <source>Give the search window its own task-bar button</source>
        <translation>Botón propio en la barra de tareas para la búsqueda</translation>
    </message>
    <message>
        <source>Show station icons</source>
        <translation>Mostrar los iconos de las emisoras</translation>
    </message>
    <message>
        <source>Each station&apos;s icon is downloaded from its web site and shown while it plays.</source>
        <translation>El icono de cada emisora se descarga de su sitio web y se muestra mientras suena.</translation>
    </message>
    <message>
        <source>Show unexpected errors in a message box</source>
        <translation>Mostrar los errores inesperados en un cuadro de mensaje</translation>
    </message>
    <message>
        <source>Besides the line in the main window, such an error opens a message box.</source>
        <translation>Además de la línea en la ventana principal, un error así abre un cuadro de mensaje.</translation>
    </message>
    <message>
        <source>Tray message when playing starts or stops</source>
        <translation>Mensaje en la bandeja al iniciar o detener la reproducción</translation>
    </message>
    <message>
        <source>The tray icon shows a message whenever playing starts or stops.</source>
        <translation>El icono de la bandeja muestra un mensaje cada vez que la reproducción empieza o se detiene.</translation>
    </message>
    <message>
        <source>Level meter refresh (milliseconds)</source>
        <translation>Refresco del medidor de nivel (milisegundos)</translation>
    </message>
    <message>
        <source>How often the level meter and the playing time are redrawn.</source>
        <translation>Con qué frecuencia se redibujan el medidor de nivel y el tiempo de reproducción.</translation>
    </message>
    <message>
        <source>How often the system volume is read (milliseconds)</source>
        <translation>Con qué frecuencia se lee el volumen del sistema (milisegundos)</translation>
    </message>
    <message>
        <source>The volume bar follows changes made elsewhere at this pace.</source>
        <translation>La barra de volumen sigue a este ritmo los cambios hechos en otra parte.</translation>
    </message>
    <message>
        <source>Favorites listed first</source>
        <translation>Favoritas que se listan primero</translation>
    </message>
    <message>
        <source>Which favorites the Favorites menu lists first; the others follow by name.</source>
        <translation>Qué favoritas lista primero el menú Favoritas; las demás siguen por nombre.</translation>
    </message>
    <message>
        <source>Most stations in the menu</source>
        <translation>Máximo de emisoras en el menú</translation>
    </message>
    <message>
        <source>The Favorites menu lists at most this many stations (0 to 100).</source>
        <translation>El menú Favoritas lista como máximo este número de emisoras (0 a 100).</translation>
    </message>
    <message>
        <source>Number the stations in the menu</source>
        <translation>Numerar las emisoras del menú</translation>
    </message>
    <message>
        <source>1, 2, 3 … before the stations, so that a key picks one.</source>
        <translation>1, 2, 3 … delante de las emisoras, para que una tecla elija una.</translation>
    </message>
    <message>
        <source>Stations listed</source>
        <translation>Emisoras listadas</translation>
    </message>
    <message>
        <source>Which played stations the History menu lists first.</source>
        <translation>Qué emisoras escuchadas lista primero el menú Historial.</translation>
    </message>
    <message>
        <source>The History menu lists at most this many stations (0 to 100).</source>
        <translation>El menú Historial lista como máximo este número de emisoras (0 a 100).</translation>
    </message>
    <message>
        <source>Kind of search</source>
        <translation>Tipo de búsqueda</translation>
    </message>
    <message>
        <source>Basic: plain words. Advanced: expressions with AND, OR, NOT and field names.</source>
        <translation>Básica: palabras sueltas. Avanzada: expresiones con AND, OR, NOT y nombres de campo.</translation>
    </message>
    <message>
        <source>Search only when Enter is pressed</source>
        <translation>Buscar solo al pulsar Intro</translation>
    </message>
    <message>
        <source>Otherwise a basic search runs by itself while you type.</source>
        <translation>Si no, una búsqueda básica se ejecuta sola mientras escribe.</translation>
    </message>
    <message>
        <source>Letters typed before searching</source>
        <translation>Letras escritas antes de buscar</translation>
    </message>
    <message>
        <source>How many characters start a search while you type.</source>
        <translation>Cuántos caracteres inician una búsqueda mientras escribe.</translation>
    </message>
    <message>
        <source>Find words that contain the search word</source>
        <translation>Encontrar palabras que contienen la palabra buscada</translation>
    </message>
    <message>
        <source>&quot;jazz&quot; also finds &quot;acidjazz&quot; and &quot;jazzradio&quot;.</source>
        <translation>«jazz» también encuentra «acidjazz» y «jazzradio».</translation>
    </message>
    <message>
        <source>Stations must match</source>
        <translation>Las emisoras deben coincidir con</translation>
    </message>
    <message>
        <source>All the words typed, or any one of them.</source>
        <translation>Todas las palabras escritas, o cualquiera de ellas.</translation>
    </message>
    <message>
        <source>Keep the search window when it is closed</source>
        <translation>Conservar la ventana de búsqueda al cerrarla</translation>
    </message>
    <message>
        <source>Closing only hides it; the words and results are still there next time.</source>
        <translation>Cerrarla solo la oculta; las palabras y los resultados siguen ahí la próxima vez.</translation>
    </message>
    <message>
        <source>Show the new song in a notification</source>
        <translation>Mostrar la nueva canción en una notificación</translation>
    </message>
    <message>
        <source>A desktop notification shows the stream title while the window is in the background.</source>
        <translation>Una notificación del escritorio muestra el título del flujo mientras la ventana está en segundo plano.</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Temporizador</translation>
    </message>
    <message>
        <source>Minutes until the player fades out and stops by itself; Off keeps it playing.</source>
        <translation>Minutos hasta que el reproductor baja el sonido y se detiene solo; Desactivado lo deja sonando.</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Where recorded songs are saved; empty means the music folder&apos;s &quot;Quorvanel Radio&quot;.</source>
        <translation>Dónde se guardan las canciones grabadas; vacío significa «Quorvanel Radio» en la carpeta de música.</translation>
    </message>
    <message>
        <source>Free disk space to keep (MiB)</source>
        <translation>Espacio libre en disco que conservar (MiB)</translation>
    </message>
    <message>
        <source>Recording stops by itself when less space than this is left on the disk.</source>
        <translation>La grabación se detiene sola cuando queda menos espacio que este en el disco.</translation>
    </message>
    <message>
        <source>Keep partly recorded songs</source>
        <translation>Conservar canciones grabadas en parte</translation>
    </message>
    <message>
        <source>The first and last song of a recording are kept, marked &quot;(partial)&quot;.</source>
        <translation>La primera y la última canción de una grabación se conservan, marcadas «(partial)».</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The language of menus and windows; the desktop&apos;s language by default.</source>
        <translation>El idioma de los menús y ventanas; por defecto, el idioma del escritorio.</translation>
    </message>
    <message>
        <source>List genres, countries and languages by name</source>
        <translation>Listar géneros, países e idiomas por nombre</translation>
    </message>
    <message>
        <source>In Browse Stations; otherwise the values most stations have come first.</source>
        <translation>En Explorar emisoras; si no, primero van los valores que tienen más emisoras.</translation>
    </message>
    <message>
        <source>Days to keep songs heard</source>
        <translation>Días que se conservan las canciones escuchadas</translation>
    </message>
    <message>
        <source>Songs heard longer ago than this are removed; liked songs are kept.</source>
        <translation>Las canciones escuchadas hace más tiempo se eliminan; las que le gustan se conservan.</translation>
    </message>
    <message>
        <source>Most songs heard to keep</source>
        <translation>Máximo de canciones escuchadas que conservar</translation>
    </message>
    <message>
        <source>Beyond this many, the oldest songs heard that are not liked are removed.</source>
        <translation>Por encima de este número, se eliminan las canciones escuchadas más antiguas que no le gustan.</translation>
    </message>
    <message>
        <source>Web search for a song</source>
        <translation>Búsqueda web de una canción</translation>
    </message>
    <message>
        <source>The address &quot;Search the Web&quot; opens; %s stands for the artist and song.</source>
        <translation>La dirección que abre «Buscar en la Web»; %s representa al artista y la canción.</translation>
    </message>
    <message>
        <source>Alarm snooze (minutes)</source>
        <translation>Posponer la alarma (minutos)</translation>
    </message>
    <message>
        <source>How long Snooze silences the alarm before it rings again.</source>
        <translation>Cuánto tiempo silencia Posponer la alarma antes de que vuelva a sonar.</translation>
    </message>
    <message>
        <source>Station directory servers</source>
        <translation>Servidores del directorio de emisoras</translation>
    </message>
    <message>
        <source>Addresses of the directory&apos;s servers, separated by commas; empty finds them itself.</source>
        <translation>Direcciones de los servidores del directorio, separadas por comas; vacío los encuentra solo.</translation>
    </message>
    <message>
        <source>Directory server used last</source>
        <translation>Último servidor del directorio usado</translation>
    </message>
    <message>
        <source>The station directory&apos;s server that answered last; the player keeps this itself.</source>
        <translation>El servidor del directorio de emisoras que respondió el último; el reproductor lo recuerda solo.</translation>
    </message>
    <message>
        <source>Last update from the directory</source>
        <translation>Última actualización desde el directorio</translation>
    </message>
    <message>
        <source>When the catalogue was last updated from the station directory.</source>
        <translation>Cuándo se actualizó el catálogo por última vez desde el directorio de emisoras.</translation>
    </message>
    <message>
        <source>Add new stations when updating from the directory</source>
        <translation>Añadir emisoras nuevas al actualizar desde el directorio</translation>
    </message>
    <message>
        <source>Otherwise an update only refreshes the stations the catalogue already has.</source>
        <translation>Si no, una actualización solo renueva las emisoras que el catálogo ya tiene.</translation>
    </message>
    <message>
        <source>Extra audio formats</source>
        <translation>Formatos de audio adicionales</translation>
    </message>
    <message>
        <source>The format add-ons loaded at start-up.</source>
        <translation>Los complementos de formato cargados al iniciar.</translation>
    </message>
    <message>
        <source>Decode to 32-bit floating point</source>
        <translation>Decodificar en coma flotante de 32 bits</translation>
    </message>
    <message>
        <source>Finer sound for a little more processor time.</source>
        <translation>Un sonido más fino a cambio de un poco más de tiempo de procesador.</translation>
    </message>
    <message>
        <source>Mix the sound in software</source>
        <translation>Mezclar el sonido por software</translation>
    </message>
    <message>
        <source>The player mixes the sound itself instead of the sound system.</source>
        <translation>El reproductor mezcla el sonido él mismo en lugar del sistema de sonido.</translation>
    </message>
    <message>
        <source>Download streams no faster than they play</source>
        <translation>No descargar los flujos más rápido de lo que suenan</translation>
    </message>
    <message>
        <source>Keeps the use of the network even.</source>
        <translation>Mantiene uniforme el uso de la red.</translation>
    </message>
    <message>
        <source>Read streams in small blocks</source>
        <translation>Leer los flujos en bloques pequeños</translation>
    </message>
    <message>
        <source>Streams are downloaded in small pieces, which can help on slow connections.</source>
        <translation>Los flujos se descargan en trozos pequeños, lo que puede ayudar con conexiones lentas.</translation>
    </message>
    <message>
        <source>Never change the station catalogue</source>
        <translation>No cambiar nunca el catálogo de emisoras</translation>
    </message>
    <message>
        <source>The catalogue is only read; plays, favorites and edits are not stored.</source>
        <translation>El catálogo solo se lee; las reproducciones, favoritas y ediciones no se guardan.</translation>
    </message>
    <message>
        <source>Hide stations that keep failing</source>
        <translation>Ocultar las emisoras que fallan una y otra vez</translation>
    </message>
    <message>
        <source>A station that failed too often is hidden from searches.</source>
        <translation>Una emisora que ha fallado demasiadas veces se oculta de las búsquedas.</translation>
    </message>
    <message>
        <source>Failures before a station is hidden</source>
        <translation>Fallos antes de ocultar una emisora</translation>
    </message>
    <message>
        <source>How many failed attempts hide a station, when hiding is on.</source>
        <translation>Cuántos intentos fallidos ocultan una emisora, cuando la ocultación está activada.</translation>
    </message>
    <message>
        <source>Forget a stream&apos;s failures once it plays</source>
        <translation>Olvidar los fallos de un flujo cuando vuelve a sonar</translation>
    </message>
    <message>
        <source>A stream that plays again starts with a clean record.</source>
        <translation>Un flujo que vuelve a sonar empieza con el historial limpio.</translation>
    </message>
    <message>
        <source>Tidy up the play history</source>
        <translation>Depurar el historial de reproducción</translation>
    </message>
    <message>
        <source>Entries older than the days below are removed from the play history.</source>
        <translation>Las entradas más antiguas que los días de abajo se eliminan del historial de reproducción.</translation>
    </message>
    <message>
        <source>Days of play history to keep</source>
        <translation>Días de historial de reproducción que conservar</translation>
    </message>
    <message>
        <source>How far back the play history goes when it is tidied up.</source>
        <translation>Hasta dónde llega el historial de reproducción cuando se depura.</translation>
    </message>
    <message>
        <source>Write the activity log to a file</source>
        <translation>Escribir el registro de actividad en un archivo</translation>
    </message>
    <message>
        <source>Every message of the activity log also goes to the log file.</source>
        <translation>Cada mensaje del registro de actividad va también al archivo de registro.</translation>
    </message>
    <message>
        <source>Collect the activity log for its window</source>
        <translation>Recopilar el registro de actividad para su ventana</translation>
    </message>
    <message>
        <source>The activity log window can show the messages of this run.</source>
        <translation>La ventana del registro de actividad puede mostrar los mensajes de esta sesión.</translation>
    </message>
    <message>
        <source>Open the activity log when the player starts</source>
        <translation>Abrir el registro de actividad al iniciar el reproductor</translation>
    </message>
    <message>
        <source>The same switch is in the activity log window.</source>
        <translation>El mismo interruptor está en la ventana del registro de actividad.</translation>
    </message>
    <message>
        <source>Least important messages shown</source>
        <translation>Mensajes menos importantes mostrados</translation>
    </message>
    <message>
        <source>Messages below this level are left out of the activity log window.</source>
        <translation>Los mensajes por debajo de este nivel se omiten en la ventana del registro de actividad.</translation>
    </message>
    <message>
        <source>Bring up the player with a key</source>
        <translation>Traer el reproductor con una tecla</translation>
    </message>
    <message>
        <source>A key pressed anywhere on the desktop brings the player&apos;s window to the front.</source>
        <translation>Una tecla pulsada en cualquier parte del escritorio trae al frente la ventana del reproductor.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Tecla</translation>
    </message>
    <message>
        <source>The key that brings up the player, together with the keys below.</source>
        <translation>La tecla que trae el reproductor, junto con las teclas de abajo.</translation>
    </message>
    <message>
        <source>Held with</source>
        <translation>Pulsada con</translation>
    </message>
    <message>
        <source>The keys held down together with the key above.</source>
        <translation>Las teclas mantenidas junto con la tecla de arriba.</translation>
    </message>
    <message>
        <source>Player volume at start-up</source>
        <translation>Volumen del reproductor al iniciar</translation>
    </message>
    <message>
        <source>The player&apos;s own volume (0 to 100); stored when the player ends.</source>
        <translation>El volumen propio del reproductor (0 a 100); se guarda al cerrar el reproductor.</translation>
    </message>
    <message>
        <source>Version at the last run</source>
        <translation>Versión en la última ejecución</translation>
    </message>
    <message>
        <source>The player keeps this itself, to notice an update.</source>
        <translation>El reproductor lo recuerda solo, para notar una actualización.</translation>
    </message>
    <message>
        <source>The system volume</source>
        <translation>El volumen del sistema</translation>
    </message>
    <message>
        <source>The player&apos;s own volume</source>
        <translation>El volumen propio del reproductor</translation>
    </message>
    <message>
        <source>All the words (AND)</source>
        <translation>Todas las palabras (AND)</translation>
    </message>
    <message>
        <source>Any of the words (OR)</source>
        <translation>Cualquiera de las palabras (OR)</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Codificación</translation>
    </message>
    <message>
        <source>WMA</source>
        <translation>WMA</translation>
    </message>
    <message>
        <source>Super</source>
        <translation>Súper</translation>
    </message>
    <message>
        <source>Highest bit rate</source>
        <translation>Tasa de bits más alta</translation>
    </message>
    <message>
        <source>Medium bit rate</source>
        <translation>Tasa de bits media</translation>
    </message>
    <message>
        <source>Lowest bit rate</source>
        <translation>Tasa de bits más baja</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Páginas de ajustes</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>Puts the settings of this page back to their defaults</source>
        <translation>Devuelve los ajustes de esta página a sus valores predeterminados</translation>
    </message>
    <message>
        <source>Not used by this version of the player.</source>
        <translation>No lo usa esta versión del reproductor.</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Se aplica en el próximo inicio.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>El idioma del escritorio</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Pantalla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message>
        <source>Settings for the audio library, the station catalogue, troubleshooting and the keyboard. Most listeners never need to change them.</source>
        <translation>Ajustes de la biblioteca de audio, el catálogo de emisoras, la resolución de problemas y el teclado. La mayoría de los oyentes nunca necesita cambiarlos.</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Biblioteca de audio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>State memory</source>
        <translation>Estado guardado</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flujos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Ventanas</translation>
    </message>
    <message>
        <source>Favorites menu</source>
        <translation>Menú Favoritas</translation>
    </message>
    <message>
        <source>History menu</source>
        <translation>Menú Historial</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Las más recientes</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Las más escuchadas</translation>
    </message>
    <message>
        <source>Longest played</source>
        <translation>Las escuchadas más tiempo</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Depuración</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Mayús</translation>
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
        <translation>La petición de acceso a una emisora no contiene un ID de emisora válido.</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>No se pudo acceder a la emisora pedida: el ID %d no existe en la base de datos.</translation>
    </message>
    <message>
        <source>No sources found in database for station &quot;%s&quot; (ID %d).</source>
        <translation>No se encontraron fuentes en la base de datos para la emisora «%s» (ID %d).</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Esta no es una URL válida</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Emisora personalizada</translation>
    </message>
    <message>
        <source>Could not select a random station, try again!</source>
        <translation>No se pudo elegir una emisora al azar, ¡inténtelo de nuevo!</translation>
    </message>
</context>
<context>
    <name>TRadioMainForm</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Bass library</source>
        <translation>Biblioteca de audio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de datos</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interfaz de usuario</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicación</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Left channel level</source>
        <translation>Nivel del canal izquierdo</translation>
    </message>
    <message>
        <source>Right channel level</source>
        <translation>Nivel del canal derecho</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Tiempo transcurrido</translation>
    </message>
    <message>
        <source>Favorite station</source>
        <translation>Emisora favorita</translation>
    </message>
    <message>
        <source>Station icon</source>
        <translation>Icono de la emisora</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interno</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registro</translation>
    </message>
    <message>
        <source>Welcome to Quorvanel Radio!</source>
        <translation>¡Bienvenido a Quorvanel Radio!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Browse Stations...</source>
        <translation>Explorar emisoras...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Random Station</source>
        <translation>Emisora al azar</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historial...</translation>
    </message>
    <message>
        <source>Favorites...</source>
        <translation>Favoritas...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Grabar</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Abrir URL</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Acerca de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Editar emisora...</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Añadir emisora...</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Buscar emisora...</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Mostrar registro de depuración</translation>
    </message>
    <message>
        <source>Favorite Station</source>
        <translation>Emisora favorita</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>&amp;1 star</source>
        <translation>&amp;1 estrella</translation>
    </message>
    <message>
        <source>&amp;%1 stars</source>
        <translation>&amp;%1 estrellas</translation>
    </message>
    <message>
        <source>&amp;Not Rated</source>
        <translation>&amp;Sin valorar</translation>
    </message>
    <message>
        <source>Previous (Back)</source>
        <translation>Anterior (atrás)</translation>
    </message>
    <message>
        <source>Next (Forward)</source>
        <translation>Siguiente (adelante)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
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
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>&amp;Valoración</translation>
    </message>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Registro de actividad de Quorvanel Radio</translation>
    </message>
    <message>
        <source>The settings apply until the program ends: the options file cannot be written</source>
        <translation>Los ajustes valen hasta que el programa termine: no se puede escribir el archivo de opciones</translation>
    </message>
    <message>
        <source>Play or select a station to edit it</source>
        <translation>Reproduzca o seleccione una emisora para editarla</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>No se pudo acceder a la emisora pedida: el ID %d no existe en la base de datos.</translation>
    </message>
    <message>
        <source>Update Stations from Directory...</source>
        <translation>Actualizar emisoras desde el directorio...</translation>
    </message>
    <message>
        <source>%s (source %d / %d): %s</source>
        <translation>%s (fuente %d / %d): %s</translation>
    </message>
    <message>
        <source>OK (source %d / %d)</source>
        <translation>OK (fuente %d / %d)</translation>
    </message>
    <message>
        <source>Buffering... %d%%</source>
        <translation>Almacenando en búfer... %d%%</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorita</translation>
    </message>
    <message>
        <source>Not a favorite</source>
        <translation>No es favorita</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source> (Fatal error at initialization stage: %s)</source>
        <translation> (Error grave en la fase de inicialización: %s)</translation>
    </message>
    <message>
        <source>Error [%s]: %s</source>
        <translation>Error [%s]: %s</translation>
    </message>
    <message>
        <source>%s error</source>
        <translation>Error de %s</translation>
    </message>
</context>
<context>
    <name>TRadioPlayer</name>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Esperando a la red</translation>
    </message>
    <message>
        <source>All sources for this station have failed</source>
        <translation>Todas las fuentes de esta emisora han fallado</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting in %1 s (%2 of %3)</source>
        <translation>Conexión perdida, reconectando en %1 s (%2 de %3)</translation>
    </message>
    <message>
        <source>Waiting for the sound output</source>
        <translation>Esperando a la salida de sonido</translation>
    </message>
</context>
<context>
    <name>TRadioSearchForm</name>
    <message>
        <source>Wait for Enter Key</source>
        <translation>Esperar a la tecla Intro</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Búsqueda instantánea</translation>
    </message>
    <message>
        <source>Automatic Wildcards</source>
        <translation>Comodines automáticos</translation>
    </message>
    <message>
        <source>Basic Search</source>
        <translation>Búsqueda básica</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Búsqueda avanzada</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copiar mensaje</translation>
    </message>
    <message>
        <source>&amp;Select and Play</source>
        <translation>&amp;Seleccionar y reproducir</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto de búsqueda</translation>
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
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Comportamiento:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Wildcards:</source>
        <translation>Comodines:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Resultados:</translation>
    </message>
    <message>
        <source>On Enter key</source>
        <translation>Con la tecla Intro</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automáticos</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuales</translation>
    </message>
    <message>
        <source>&amp;Options (%1)</source>
        <translation>&amp;Opciones (%1)</translation>
    </message>
    <message>
        <source>Search mode: %1</source>
        <translation>Modo de búsqueda: %1</translation>
    </message>
    <message>
        <source>Enter text to search for and press Enter.</source>
        <translation>Escriba el texto que buscar y pulse Intro.</translation>
    </message>
    <message>
        <source>Type text to search for.</source>
        <translation>Escriba el texto que buscar.</translation>
    </message>
    <message>
        <source> All fields will be searched for the exact text you type.</source>
        <translation> Se buscará en todos los campos el texto exacto que escriba.</translation>
    </message>
    <message>
        <source> Search term may contain ? and * wildcards.</source>
        <translation> El término de búsqueda puede contener los comodines ? y *.</translation>
    </message>
    <message>
        <source> Use AND, OR and NOT operators, wrap phrases in double quotes.</source>
        <translation> Use los operadores AND, OR y NOT, y ponga las frases entre comillas dobles.</translation>
    </message>
    <message>
        <source> Use optional field specifiers, e.g. genre:jazz or region:&quot;North America&quot;.</source>
        <translation> Use indicadores de campo opcionales, p. ej. genre:jazz o region:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Field specifiers can be abbreviated: g:jazz or r:&quot;North America&quot;.</source>
        <translation> Los indicadores de campo se pueden abreviar: g:jazz o r:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Search terms may contains ? and * wildcards.</source>
        <translation> Los términos de búsqueda pueden contener los comodines ? y *.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básica</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avanzada</translation>
    </message>
</context>
<context>
    <name>TReadoutControllerLabels</name>
    <message>
        <source>(reported offline by the directory)</source>
        <translation>(fuera de línea según el directorio)</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Sitio web de la emisora</translation>
    </message>
    <message>
        <source>Station web site, %1</source>
        <translation>Sitio web de la emisora, %1</translation>
    </message>
    <message>
        <source>(no station)</source>
        <translation>(ninguna emisora)</translation>
    </message>
</context>
<context>
    <name>TRecordController</name>
    <message>
        <source>Recording</source>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>REC 999.9 MB</source>
        <translation>REC 999.9 MB</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Grabación detenida</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Grabando en %1</translation>
    </message>
    <message>
        <source>Recording stopped: another station plays</source>
        <translation>Grabación detenida: suena otra emisora</translation>
    </message>
    <message>
        <source>REC %1</source>
        <translation>REC %1</translation>
    </message>
    <message>
        <source>Recording %1, %2</source>
        <translation>Grabando %1, %2</translation>
    </message>
</context>
<context>
    <name>TRecording</name>
    <message>
        <source>This stream&apos;s format cannot be recorded without re-encoding</source>
        <translation>El formato de esta transmisión no se puede grabar sin volver a codificarlo</translation>
    </message>
    <message>
        <source>This %1 stream&apos;s headers were not received; it cannot be recorded</source>
        <translation>No se recibieron las cabeceras de esta transmisión %1; no se puede grabar</translation>
    </message>
    <message>
        <source>Cannot record: the folder &quot;%1&quot; cannot be written</source>
        <translation>No se puede grabar: no se puede escribir en la carpeta «%1»</translation>
    </message>
    <message>
        <source>Recording stopped: less than %1 MB left on the disk</source>
        <translation>Grabación detenida: quedan menos de %1 MB libres en el disco</translation>
    </message>
    <message>
        <source>Recording stopped: no free file name for &quot;%1&quot;</source>
        <translation>Grabación detenida: no hay ningún nombre de archivo libre para «%1»</translation>
    </message>
    <message>
        <source>Recording stopped: cannot write &quot;%1&quot;: %2</source>
        <translation>Grabación detenida: no se puede escribir «%1»: %2</translation>
    </message>
    <message>
        <source>Recording stopped: cannot rename &quot;%1&quot;</source>
        <translation>Grabación detenida: no se puede cambiar el nombre de «%1»</translation>
    </message>
    <message>
        <source>The stream broke off; recording goes on when it reconnects</source>
        <translation>La transmisión se interrumpió; la grabación continuará cuando se vuelva a conectar</translation>
    </message>
</context>
<context>
    <name>TRzProgressBar</name>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
</context>
<context>
    <name>TSearchDirectoryPart</name>
    <message>
        <source>Search in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catálogo</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Directorio</translation>
    </message>
    <message>
        <source>Search the stations of the catalogue, or the community station directory on the internet</source>
        <translation>Buscar en las emisoras del catálogo o en el directorio comunitario de emisoras en Internet</translation>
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
        <translation>Un código de país de dos letras (DE, FR, US...) o el nombre de un país</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Co&amp;dec:</source>
        <translation>Có&amp;dec:</translation>
    </message>
    <message>
        <source>&amp;Min. kbit/s:</source>
        <translation>&amp;Mín. kbit/s:</translation>
    </message>
    <message>
        <source>Minimum bit rate</source>
        <translation>Tasa de bits mínima</translation>
    </message>
    <message>
        <source>O&amp;rder:</source>
        <translation>O&amp;rden:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votos</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>&amp;More Results</source>
        <translation>&amp;Más resultados</translation>
    </message>
    <message>
        <source>&amp;Add to Catalogue</source>
        <translation>&amp;Añadir al catálogo</translation>
    </message>
    <message>
        <source>Add to Fa&amp;vorites</source>
        <translation>Añadir a fa&amp;voritas</translation>
    </message>
    <message>
        <source>Searching the station directory...</source>
        <translation>Buscando en el directorio de emisoras...</translation>
    </message>
    <message>
        <source>The station directory could not be searched: %1</source>
        <translation>No se pudo buscar en el directorio de emisoras: %1</translation>
    </message>
    <message>
        <source>No station of the directory matches</source>
        <translation>Ninguna emisora del directorio coincide</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already and is now one of the Favorites</source>
        <translation>«%1» ya está en el catálogo y ahora es una de las favoritas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already</source>
        <translation>«%1» ya está en el catálogo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to Favorites</source>
        <translation>«%1» se añadió a las favoritas</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the catalogue</source>
        <translation>«%1» se añadió al catálogo</translation>
    </message>
    <message>
        <source>The station could not be added: %1</source>
        <translation>No se pudo añadir la emisora: %1</translation>
    </message>
</context>
<context>
    <name>TSongsHeard</name>
    <message>
        <source>Songs Heard...</source>
        <translation>Canciones escuchadas...</translation>
    </message>
    <message>
        <source>Songs Heard on This Station...</source>
        <translation>Canciones escuchadas en esta emisora...</translation>
    </message>
    <message>
        <source>Like This Song</source>
        <translation>Me gusta esta canción</translation>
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
        <translation>Importar emisoras...</translation>
    </message>
    <message>
        <source>No song is playing that could be liked</source>
        <translation>No suena ninguna canción que pueda gustarle</translation>
    </message>
    <message>
        <source>Liked: %1</source>
        <translation>Le gusta: %1</translation>
    </message>
    <message>
        <source>Exported 1 favorite station to %1</source>
        <translation>1 emisora favorita exportada a %1</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Exportar favoritas</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped (not an http or https address)</source>
        <translation>%1 añadidas, %2 ya en el catálogo, %3 omitidas (no es una dirección http ni https)</translation>
    </message>
    <message>
        <source>Stations imported: %1</source>
        <translation>Emisoras importadas: %1</translation>
    </message>
    <message>
        <source>Nothing was imported. %1</source>
        <translation>No se importó nada. %1</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Importar emisoras</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n favorite stations to %1</source>
        <translation>
            <numerusform>%n emisora favorita exportada a %1</numerusform>
            <numerusform>%n emisoras favoritas exportadas a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardForm</name>
    <message>
        <source>Songs Heard</source>
        <translation>Canciones escuchadas</translation>
    </message>
    <message>
        <source>Export Songs Heard</source>
        <translation>Exportar canciones escuchadas</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt)</source>
        <translation>Archivos CSV (*.csv);;Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>Artist, song or station</source>
        <translation>Artista, canción o emisora</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;Liked only</source>
        <translation>&amp;Solo las que me gustan</translation>
    </message>
    <message>
        <source>&amp;All Stations</source>
        <translation>&amp;Todas las emisoras</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Canciones escuchadas</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copies the selected lines (Ctrl+C)</source>
        <translation>Copia las líneas seleccionadas (Ctrl+C)</translation>
    </message>
    <message>
        <source>Search the &amp;Web</source>
        <translation>Buscar en la &amp;Web</translation>
    </message>
    <message>
        <source>Looks the song up with the web search of the settings</source>
        <translation>Busca la canción con la búsqueda web de los ajustes</translation>
    </message>
    <message>
        <source>&amp;Play Station</source>
        <translation>&amp;Reproducir emisora</translation>
    </message>
    <message>
        <source>Plays the station the song was heard on</source>
        <translation>Reproduce la emisora en la que se escuchó la canción</translation>
    </message>
    <message>
        <source>Li&amp;ke</source>
        <translation>Me &amp;gusta</translation>
    </message>
    <message>
        <source>Liked songs are kept for ever</source>
        <translation>Las canciones que le gustan se conservan para siempre</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Deletes the selected lines (Delete)</source>
        <translation>Elimina las líneas seleccionadas (Supr)</translation>
    </message>
    <message>
        <source>Clea&amp;r...</source>
        <translation>&amp;Vaciar...</translation>
    </message>
    <message>
        <source>Deletes every song that is not liked</source>
        <translation>Elimina todas las canciones que no le gustan</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>Saves the lines shown as CSV or plain text</source>
        <translation>Guarda las líneas mostradas como CSV o texto sin formato</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Emisora: %1</translation>
    </message>
    <message>
        <source>Songs Heard on %1</source>
        <translation>Canciones escuchadas en %1</translation>
    </message>
    <message>
        <source>1 song</source>
        <translation>1 canción</translation>
    </message>
    <message>
        <source>%1 of %2 songs</source>
        <translation>%1 de %2 canciones</translation>
    </message>
    <message>
        <source>Un&amp;like</source>
        <translation>Ya &amp;no me gusta</translation>
    </message>
    <message>
        <source>Copied 1 line</source>
        <translation>1 línea copiada</translation>
    </message>
    <message>
        <source>Copied %1 lines</source>
        <translation>%1 líneas copiadas</translation>
    </message>
    <message>
        <source>The web search address is not an http or https address: %1</source>
        <translation>La dirección de búsqueda web no es una dirección http ni https: %1</translation>
    </message>
    <message>
        <source>The web browser could not be started</source>
        <translation>No se pudo abrir el navegador web</translation>
    </message>
    <message>
        <source>The station was an address typed in; it is not in the catalogue</source>
        <translation>La emisora era una dirección escrita; no está en el catálogo</translation>
    </message>
    <message>
        <source>Delete every song heard that is not liked?</source>
        <translation>¿Eliminar todas las canciones escuchadas que no le gustan?</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n canción</numerusform>
            <numerusform>%n canciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n songs to %1</source>
        <translation>
            <numerusform>%n canción exportada a %1</numerusform>
            <numerusform>%n canciones exportadas a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardModel</name>
    <message>
        <source>%1 (liked)</source>
        <translation>%1 (me gusta)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Emisora</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Canción</translation>
    </message>
</context>
<context>
    <name>TStarRatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 de %2 estrellas</translation>
    </message>
</context>
<context>
    <name>TStationEditForm</name>
    <message>
        <source>Station (read-only catalogue)</source>
        <translation>Emisora (catálogo de solo lectura)</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Editar emisora</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Añadir emisora</translation>
    </message>
    <message>
        <source>The catalogue is open read-only: the station is shown but cannot be changed.</source>
        <translation>El catálogo está abierto en solo lectura: la emisora se muestra pero no se puede cambiar.</translation>
    </message>
    <message>
        <source>&amp;Favorite station</source>
        <translation>Emisora &amp;favorita</translation>
    </message>
    <message>
        <source>Sources (tried in this order)</source>
        <translation>Fuentes (probadas en este orden)</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Fuentes</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Aña&amp;dir</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>S&amp;ubir</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Ba&amp;jar</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Probar</translation>
    </message>
    <message>
        <source>Plays the selected source without saving</source>
        <translation>Reproduce la fuente seleccionada sin guardar</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>Dir&amp;ección:</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>Dirección de la fuente</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Tasa de bits:</translation>
    </message>
    <message>
        <source>Source bit rate</source>
        <translation>Tasa de bits de la fuente</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbps</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconocida</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problema</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Esta no es una URL válida</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Emisora personalizada</translation>
    </message>
    <message>
        <source>The station needs a name.</source>
        <translation>La emisora necesita un nombre.</translation>
    </message>
    <message>
        <source>The station needs at least one source address.</source>
        <translation>La emisora necesita al menos una dirección de fuente.</translation>
    </message>
    <message>
        <source>Source %1 is not a stream address (http:// or mms://): &quot;%2&quot;</source>
        <translation>La fuente %1 no es una dirección de flujo (http:// o mms://): «%2»</translation>
    </message>
    <message>
        <source>Source %1 repeats source %2.</source>
        <translation>La fuente %1 repite la fuente %2.</translation>
    </message>
    <message>
        <source>The address of source %1 belongs to the station &quot;%2&quot;.</source>
        <translation>La dirección de la fuente %1 pertenece a la emisora «%2».</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>No se pudo guardar la emisora: %1</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Género</translation>
    </message>
    <message>
        <source>Net&amp;work</source>
        <translation>&amp;Cadena</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>P&amp;aís</translation>
    </message>
    <message>
        <source>&amp;Region</source>
        <translation>&amp;Región</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>C&amp;iudad</translation>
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
        <translation>E&amp;slogan</translation>
    </message>
    <message>
        <source>Web &amp;site</source>
        <translation>Sitio &amp;web</translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Eslogan</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Cadena</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Región</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ciudad</translation>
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
        <translation>Historial</translation>
    </message>
    <message>
        <source>Favorite stations</source>
        <translation>Emisoras favoritas</translation>
    </message>
    <message>
        <source>Played stations</source>
        <translation>Emisoras escuchadas</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última escucha</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>Reproducciones</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Tiempo de escucha</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Reproducir</translation>
    </message>
    <message>
        <source>&amp;Remove from favorites</source>
        <translation>&amp;Quitar de favoritas</translation>
    </message>
    <message>
        <source>C&amp;lear station</source>
        <translation>&amp;Borrar emisora</translation>
    </message>
    <message>
        <source>The station stays in the catalogue (Delete)</source>
        <translation>La emisora sigue en el catálogo (Supr)</translation>
    </message>
    <message>
        <source>Forgets when and how long the station was played (Delete)</source>
        <translation>Olvida cuándo y cuánto tiempo se escuchó la emisora (Supr)</translation>
    </message>
    <message>
        <source>Clear &amp;all history</source>
        <translation>Borrar &amp;todo el historial</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 emisora</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the favorites?</source>
        <translation>¿Quitar «%1» de las favoritas?</translation>
    </message>
    <message>
        <source>Clear the play history of &quot;%1&quot;?</source>
        <translation>¿Borrar el historial de reproducción de «%1»?</translation>
    </message>
    <message>
        <source>Clear the play history of every station?</source>
        <translation>¿Borrar el historial de reproducción de todas las emisoras?</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln emisora</numerusform>
            <numerusform>%Ln emisoras</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStationsFrame</name>
    <message>
        <source>Stations</source>
        <translation>Emisoras</translation>
    </message>
</context>
<context>
    <name>TStatusFieldPane</name>
    <message>
        <source>Player status</source>
        <translation>Estado del reproductor</translation>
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
        <translation>Cambiando de protocolo</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Aceptado</translation>
    </message>
    <message>
        <source>Non-Authoritative Information</source>
        <translation>Información no autoritativa</translation>
    </message>
    <message>
        <source>No Content</source>
        <translation>Sin contenido</translation>
    </message>
    <message>
        <source>Reset Content</source>
        <translation>Restablecer contenido</translation>
    </message>
    <message>
        <source>Partial Content</source>
        <translation>Contenido parcial</translation>
    </message>
    <message>
        <source>Multiple Choices</source>
        <translation>Múltiples opciones</translation>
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
        <translation>Ver otra dirección</translation>
    </message>
    <message>
        <source>Not Modified</source>
        <translation>No modificado</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Temporary Redirect</source>
        <translation>Redirección temporal</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Solicitud incorrecta</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>No autorizado</translation>
    </message>
    <message>
        <source>Payment Required</source>
        <translation>Pago requerido</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Prohibido</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Método no permitido</translation>
    </message>
    <message>
        <source>Not Acceptable</source>
        <translation>No aceptable</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Se requiere autenticación del proxy</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Tiempo de espera de la solicitud agotado</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflicto</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Ya no existe</translation>
    </message>
    <message>
        <source>Length Required</source>
        <translation>Longitud requerida</translation>
    </message>
    <message>
        <source>Precondition Failed</source>
        <translation>Falló la condición previa</translation>
    </message>
    <message>
        <source>Request Entity Too Large</source>
        <translation>Solicitud demasiado grande</translation>
    </message>
    <message>
        <source>Request-URI Too Long</source>
        <translation>URI de la solicitud demasiado larga</translation>
    </message>
    <message>
        <source>Unsupported Media Type</source>
        <translation>Tipo de medio no admitido</translation>
    </message>
    <message>
        <source>Requested Range Not Satisfiable</source>
        <translation>Rango solicitado no disponible</translation>
    </message>
    <message>
        <source>Expectation Failed</source>
        <translation>Falló la expectativa</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>No implementado</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Puerta de enlace incorrecta</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Servicio no disponible</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Tiempo de espera de la puerta de enlace agotado</translation>
    </message>
    <message>
        <source>HTTP Version Not Supported</source>
        <translation>Versión de HTTP no admitida</translation>
    </message>
    <message>
        <source>Specified event object handle is invalid. (WSA_INVALID_HANDLE)</source>
        <translation>El identificador de objeto de evento indicado no es válido. (WSA_INVALID_HANDLE)</translation>
    </message>
    <message>
        <source>Insufficient memory available. (WSA_NOT_ENOUGH_MEMORY)</source>
        <translation>Memoria disponible insuficiente. (WSA_NOT_ENOUGH_MEMORY)</translation>
    </message>
    <message>
        <source>One or more parameters are invalid. (WSA_INVALID_PARAMETER)</source>
        <translation>Uno o varios parámetros no son válidos. (WSA_INVALID_PARAMETER)</translation>
    </message>
    <message>
        <source>Overlapped operation aborted. (WSA_OPERATION_ABORTED)</source>
        <translation>Operación superpuesta anulada. (WSA_OPERATION_ABORTED)</translation>
    </message>
    <message>
        <source>Overlapped I/O event object not in signaled state. (WSA_IO_INCOMPLETE)</source>
        <translation>El objeto de evento de E/S superpuesta no está señalizado. (WSA_IO_INCOMPLETE)</translation>
    </message>
    <message>
        <source>Overlapped operations will complete later. (WSA_IO_PENDING)</source>
        <translation>Las operaciones superpuestas finalizarán más tarde. (WSA_IO_PENDING)</translation>
    </message>
    <message>
        <source>Interrupted function call. (WSAEINTR)</source>
        <translation>Llamada a función interrumpida. (WSAEINTR)</translation>
    </message>
    <message>
        <source>File handle is not valid. (WSAEBADF)</source>
        <translation>El identificador de archivo no es válido. (WSAEBADF)</translation>
    </message>
    <message>
        <source>Permission denied. (WSAEACCES)</source>
        <translation>Permiso denegado. (WSAEACCES)</translation>
    </message>
    <message>
        <source>Bad address. (WSAEFAULT)</source>
        <translation>Dirección incorrecta. (WSAEFAULT)</translation>
    </message>
    <message>
        <source>Invalid argument. (WSAEINVAL)</source>
        <translation>Argumento no válido. (WSAEINVAL)</translation>
    </message>
    <message>
        <source>Too many open files. (WSAEMFILE)</source>
        <translation>Demasiados archivos abiertos. (WSAEMFILE)</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable. (WSAEWOULDBLOCK)</source>
        <translation>Recurso no disponible temporalmente. (WSAEWOULDBLOCK)</translation>
    </message>
    <message>
        <source>Operation now in progress. (WSAEINPROGRESS)</source>
        <translation>Operación en curso. (WSAEINPROGRESS)</translation>
    </message>
    <message>
        <source>Operation already in progress. (WSAEALREADY)</source>
        <translation>La operación ya está en curso. (WSAEALREADY)</translation>
    </message>
    <message>
        <source>Socket operation on nonsocket. (WSAENOTSOCK)</source>
        <translation>Operación de socket en algo que no es un socket. (WSAENOTSOCK)</translation>
    </message>
    <message>
        <source>Destination address required. (WSAEDESTADDRREQ)</source>
        <translation>Se requiere la dirección de destino. (WSAEDESTADDRREQ)</translation>
    </message>
    <message>
        <source>Message too long. (WSAEMSGSIZE)</source>
        <translation>Mensaje demasiado largo. (WSAEMSGSIZE)</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket. (WSAEPROTOTYPE)</source>
        <translation>Tipo de protocolo incorrecto para el socket. (WSAEPROTOTYPE)</translation>
    </message>
    <message>
        <source>Bad protocol option. (WSAENOPROTOOPT)</source>
        <translation>Opción de protocolo incorrecta. (WSAENOPROTOOPT)</translation>
    </message>
    <message>
        <source>Protocol not supported. (WSAEPROTONOSUPPORT)</source>
        <translation>Protocolo no admitido. (WSAEPROTONOSUPPORT)</translation>
    </message>
    <message>
        <source>Socket type not supported. (WSAESOCKTNOSUPPORT)</source>
        <translation>Tipo de socket no admitido. (WSAESOCKTNOSUPPORT)</translation>
    </message>
    <message>
        <source>Operation not supported. (WSAEOPNOTSUPP)</source>
        <translation>Operación no admitida. (WSAEOPNOTSUPP)</translation>
    </message>
    <message>
        <source>Protocol family not supported. (WSAEPFNOSUPPORT)</source>
        <translation>Familia de protocolos no admitida. (WSAEPFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family. (WSAEAFNOSUPPORT)</source>
        <translation>La familia de protocolos no admite la familia de direcciones. (WSAEAFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address already in use. (WSAEADDRINUSE)</source>
        <translation>La dirección ya está en uso. (WSAEADDRINUSE)</translation>
    </message>
    <message>
        <source>Cannot assign requested address. (WSAEADDRNOTAVAIL)</source>
        <translation>No se puede asignar la dirección solicitada. (WSAEADDRNOTAVAIL)</translation>
    </message>
    <message>
        <source>Network is down. (WSAENETDOWN)</source>
        <translation>La red no está disponible. (WSAENETDOWN)</translation>
    </message>
    <message>
        <source>Network is unreachable. (WSAENETUNREACH)</source>
        <translation>No se puede acceder a la red. (WSAENETUNREACH)</translation>
    </message>
    <message>
        <source>Network dropped connection on reset. (WSAENETRESET)</source>
        <translation>La red interrumpió la conexión al restablecerse. (WSAENETRESET)</translation>
    </message>
    <message>
        <source>Software caused connection abort. (WSAECONNABORTED)</source>
        <translation>El software provocó la anulación de la conexión. (WSAECONNABORTED)</translation>
    </message>
    <message>
        <source>Connection reset by peer. (WSAECONNRESET)</source>
        <translation>El otro extremo restableció la conexión. (WSAECONNRESET)</translation>
    </message>
    <message>
        <source>No buffer space available. (WSAENOBUFS)</source>
        <translation>No hay espacio de búfer disponible. (WSAENOBUFS)</translation>
    </message>
    <message>
        <source>Socket is already connected. (WSAEISCONN)</source>
        <translation>El socket ya está conectado. (WSAEISCONN)</translation>
    </message>
    <message>
        <source>Socket is not connected. (WSAENOTCONN)</source>
        <translation>El socket no está conectado. (WSAENOTCONN)</translation>
    </message>
    <message>
        <source>Cannot send after socket shutdown. (WSAESHUTDOWN)</source>
        <translation>No se puede enviar tras cerrar el socket. (WSAESHUTDOWN)</translation>
    </message>
    <message>
        <source>Too many references. (WSAETOOMANYREFS)</source>
        <translation>Demasiadas referencias. (WSAETOOMANYREFS)</translation>
    </message>
    <message>
        <source>Connection timed out. (WSAETIMEDOUT)</source>
        <translation>Se agotó el tiempo de espera de la conexión. (WSAETIMEDOUT)</translation>
    </message>
    <message>
        <source>Connection refused. (WSAECONNREFUSED)</source>
        <translation>Conexión rechazada. (WSAECONNREFUSED)</translation>
    </message>
    <message>
        <source>Cannot translate name. (WSAELOOP)</source>
        <translation>No se puede traducir el nombre. (WSAELOOP)</translation>
    </message>
    <message>
        <source>Name too long. (WSAENAMETOOLONG)</source>
        <translation>Nombre demasiado largo. (WSAENAMETOOLONG)</translation>
    </message>
    <message>
        <source>Host is down. (WSAEHOSTDOWN)</source>
        <translation>El host no está disponible. (WSAEHOSTDOWN)</translation>
    </message>
    <message>
        <source>No route to host. (WSAEHOSTUNREACH)</source>
        <translation>No hay ruta al host. (WSAEHOSTUNREACH)</translation>
    </message>
    <message>
        <source>Directory not empty. (WSAENOTEMPTY)</source>
        <translation>El directorio no está vacío. (WSAENOTEMPTY)</translation>
    </message>
    <message>
        <source>Too many processes. (WSAEPROCLIM)</source>
        <translation>Demasiados procesos. (WSAEPROCLIM)</translation>
    </message>
    <message>
        <source>User quota exceeded. (WSAEUSERS)</source>
        <translation>Se superó la cuota de usuarios. (WSAEUSERS)</translation>
    </message>
    <message>
        <source>Disk quota exceeded. (WSAEDQUOT)</source>
        <translation>Se superó la cuota de disco. (WSAEDQUOT)</translation>
    </message>
    <message>
        <source>Stale file handle reference. (WSAESTALE)</source>
        <translation>Referencia de identificador de archivo obsoleta. (WSAESTALE)</translation>
    </message>
    <message>
        <source>Item is remote. (WSAEREMOTE)</source>
        <translation>El elemento es remoto. (WSAEREMOTE)</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable. (WSASYSNOTREADY)</source>
        <translation>El subsistema de red no está disponible. (WSASYSNOTREADY)</translation>
    </message>
    <message>
        <source>Winsock.dll version out of range. (WSAVERNOTSUPPORTED)</source>
        <translation>Versión de Winsock.dll fuera de rango. (WSAVERNOTSUPPORTED)</translation>
    </message>
    <message>
        <source>Successful WSAStartup not yet performed. (WSANOTINITIALISED)</source>
        <translation>Todavía no se ejecutó WSAStartup correctamente. (WSANOTINITIALISED)</translation>
    </message>
    <message>
        <source>Graceful shutdown in progress. (WSAEDISCON)</source>
        <translation>Cierre ordenado en curso. (WSAEDISCON)</translation>
    </message>
    <message>
        <source>No more results. (WSAENOMORE)</source>
        <translation>No hay más resultados. (WSAENOMORE)</translation>
    </message>
    <message>
        <source>Call has been canceled. (WSAECANCELLED)</source>
        <translation>Se canceló la llamada. (WSAECANCELLED)</translation>
    </message>
    <message>
        <source>Procedure call table is invalid. (WSAEINVALIDPROCTABLE)</source>
        <translation>La tabla de llamadas a procedimientos no es válida. (WSAEINVALIDPROCTABLE)</translation>
    </message>
    <message>
        <source>Service provider is invalid. (WSAEINVALIDPROVIDER)</source>
        <translation>El proveedor de servicios no es válido. (WSAEINVALIDPROVIDER)</translation>
    </message>
    <message>
        <source>Service provider failed to initialize. (WSAEPROVIDERFAILEDINIT)</source>
        <translation>No se pudo inicializar el proveedor de servicios. (WSAEPROVIDERFAILEDINIT)</translation>
    </message>
    <message>
        <source>System call failure. (WSASYSCALLFAILURE)</source>
        <translation>Error en la llamada al sistema. (WSASYSCALLFAILURE)</translation>
    </message>
    <message>
        <source>Service not found. (WSASERVICE_NOT_FOUND)</source>
        <translation>No se encontró el servicio. (WSASERVICE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Class type not found. (WSATYPE_NOT_FOUND)</source>
        <translation>No se encontró el tipo de clase. (WSATYPE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>No more results. (WSA_E_NO_MORE)</source>
        <translation>No hay más resultados. (WSA_E_NO_MORE)</translation>
    </message>
    <message>
        <source>Call was canceled. (WSA_E_CANCELLED)</source>
        <translation>Se canceló la llamada. (WSA_E_CANCELLED)</translation>
    </message>
    <message>
        <source>Database query was refused. (WSAEREFUSED)</source>
        <translation>Se rechazó la consulta a la base de datos. (WSAEREFUSED)</translation>
    </message>
    <message>
        <source>Host not found. (WSAHOST_NOT_FOUND)</source>
        <translation>No se encontró el host. (WSAHOST_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Nonauthoritative host not found. (WSATRY_AGAIN)</source>
        <translation>No se encontró el host no autoritativo. (WSATRY_AGAIN)</translation>
    </message>
    <message>
        <source>This is a nonrecoverable error. (WSANO_RECOVERY)</source>
        <translation>Se trata de un error irrecuperable. (WSANO_RECOVERY)</translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. (WSANO_DATA)</source>
        <translation>Nombre válido, pero no hay ningún registro del tipo solicitado. (WSANO_DATA)</translation>
    </message>
    <message>
        <source>QOS receivers. (WSA_QOS_RECEIVERS)</source>
        <translation>Receptores QOS. (WSA_QOS_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS senders. (WSA_QOS_SENDERS)</source>
        <translation>Emisores QOS. (WSA_QOS_SENDERS)</translation>
    </message>
    <message>
        <source>No QOS senders. (WSA_QOS_NO_SENDERS)</source>
        <translation>No hay emisores QOS. (WSA_QOS_NO_SENDERS)</translation>
    </message>
    <message>
        <source>QOS no receivers. (WSA_QOS_NO_RECEIVERS)</source>
        <translation>No hay receptores QOS. (WSA_QOS_NO_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS request confirmed. (WSA_QOS_REQUEST_CONFIRMED)</source>
        <translation>Solicitud QOS confirmada. (WSA_QOS_REQUEST_CONFIRMED)</translation>
    </message>
    <message>
        <source>QOS admission error. (WSA_QOS_ADMISSION_FAILURE)</source>
        <translation>Error de admisión QOS. (WSA_QOS_ADMISSION_FAILURE)</translation>
    </message>
    <message>
        <source>QOS policy failure. (WSA_QOS_POLICY_FAILURE)</source>
        <translation>Error de directiva QOS. (WSA_QOS_POLICY_FAILURE)</translation>
    </message>
    <message>
        <source>QOS bad style. (WSA_QOS_BAD_STYLE)</source>
        <translation>Estilo QOS incorrecto. (WSA_QOS_BAD_STYLE)</translation>
    </message>
    <message>
        <source>QOS bad object. (WSA_QOS_BAD_OBJECT)</source>
        <translation>Objeto QOS incorrecto. (WSA_QOS_BAD_OBJECT)</translation>
    </message>
    <message>
        <source>QOS traffic control error. (WSA_QOS_TRAFFIC_CTRL_ERROR)</source>
        <translation>Error de control de tráfico QOS. (WSA_QOS_TRAFFIC_CTRL_ERROR)</translation>
    </message>
    <message>
        <source>QOS generic error. (WSA_QOS_GENERIC_ERROR)</source>
        <translation>Error QOS genérico. (WSA_QOS_GENERIC_ERROR)</translation>
    </message>
    <message>
        <source>QOS service type error. (WSA_QOS_ESERVICETYPE)</source>
        <translation>Error de tipo de servicio QOS. (WSA_QOS_ESERVICETYPE)</translation>
    </message>
    <message>
        <source>QOS flowspec error. (WSA_QOS_EFLOWSPEC)</source>
        <translation>Error de flowspec QOS. (WSA_QOS_EFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider buffer. (WSA_QOS_EPROVSPECBUF)</source>
        <translation>Búfer de proveedor QOS no válido. (WSA_QOS_EPROVSPECBUF)</translation>
    </message>
    <message>
        <source>Invalid QOS filter style. (WSA_QOS_EFILTERSTYLE)</source>
        <translation>Estilo de filtro QOS no válido. (WSA_QOS_EFILTERSTYLE)</translation>
    </message>
    <message>
        <source>Invalid QOS filter type. (WSA_QOS_EFILTERTYPE)</source>
        <translation>Tipo de filtro QOS no válido. (WSA_QOS_EFILTERTYPE)</translation>
    </message>
    <message>
        <source>Incorrect QOS filter count. (WSA_QOS_EFILTERCOUNT)</source>
        <translation>Número de filtros QOS incorrecto. (WSA_QOS_EFILTERCOUNT)</translation>
    </message>
    <message>
        <source>Invalid QOS object length. (WSA_QOS_EOBJLENGTH)</source>
        <translation>Longitud de objeto QOS no válida. (WSA_QOS_EOBJLENGTH)</translation>
    </message>
    <message>
        <source>Incorrect QOS flow count. (WSA_QOS_EFLOWCOUNT)</source>
        <translation>Número de flujos QOS incorrecto. (WSA_QOS_EFLOWCOUNT)</translation>
    </message>
    <message>
        <source>Unrecognized QOS object. (WSA_QOS_EUNKOWNPSOBJ)</source>
        <translation>Objeto QOS no reconocido. (WSA_QOS_EUNKOWNPSOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS policy object. (WSA_QOS_EPOLICYOBJ)</source>
        <translation>Objeto de directiva QOS no válido. (WSA_QOS_EPOLICYOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS flow descriptor. (WSA_QOS_EFLOWDESC)</source>
        <translation>Descriptor de flujo QOS no válido. (WSA_QOS_EFLOWDESC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific flowspec. (WSA_QOS_EPSFLOWSPEC)</source>
        <translation>Flowspec QOS específica del proveedor no válida. (WSA_QOS_EPSFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific filterspec. (WSA_QOS_EPSFILTERSPEC)</source>
        <translation>Filterspec QOS específica del proveedor no válida. (WSA_QOS_EPSFILTERSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS shape discard mode object. (WSA_QOS_ESDMODEOBJ)</source>
        <translation>Objeto de modo de descarte QOS no válido. (WSA_QOS_ESDMODEOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS shaping rate object. (WSA_QOS_ESHAPERATEOBJ)</source>
        <translation>Objeto de tasa de modelado QOS no válido. (WSA_QOS_ESHAPERATEOBJ)</translation>
    </message>
    <message>
        <source>Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)</source>
        <translation>Tipo de elemento de directiva QOS reservado. (WSA_QOS_RESERVED_PETYPE)</translation>
    </message>
    <message>
        <source>Some other mystery problem</source>
        <translation>Otro problema desconocido</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Error de memoria</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>No se puede abrir el archivo</translation>
    </message>
    <message>
        <source>Cannot find a free sound driver</source>
        <translation>No se encuentra ningún controlador de sonido libre</translation>
    </message>
    <message>
        <source>The sample buffer was lost</source>
        <translation>Se perdió el búfer de muestras</translation>
    </message>
    <message>
        <source>Invalid handle</source>
        <translation>Identificador no válido</translation>
    </message>
    <message>
        <source>Unsupported sample format</source>
        <translation>Formato de muestra no admitido</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Posición no válida</translation>
    </message>
    <message>
        <source>BASS_Init has not been successfully called</source>
        <translation>BASS_Init no se llamó correctamente</translation>
    </message>
    <message>
        <source>BASS_Start has not been successfully called</source>
        <translation>BASS_Start no se llamó correctamente</translation>
    </message>
    <message>
        <source>Already initialized/paused/whatever</source>
        <translation>Ya inicializado, en pausa o similar</translation>
    </message>
    <message>
        <source>Can&apos;t get a free channel</source>
        <translation>No hay ningún canal libre</translation>
    </message>
    <message>
        <source>An illegal type was specified</source>
        <translation>Se indicó un tipo no permitido</translation>
    </message>
    <message>
        <source>An illegal parameter was specified</source>
        <translation>Se indicó un parámetro no permitido</translation>
    </message>
    <message>
        <source>No 3D support</source>
        <translation>Sin compatibilidad con 3D</translation>
    </message>
    <message>
        <source>No EAX support</source>
        <translation>Sin compatibilidad con EAX</translation>
    </message>
    <message>
        <source>Illegal device number</source>
        <translation>Número de dispositivo no permitido</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>No se está reproduciendo</translation>
    </message>
    <message>
        <source>Illegal sample rate</source>
        <translation>Frecuencia de muestreo no permitida</translation>
    </message>
    <message>
        <source>The stream is not a file stream</source>
        <translation>La transmisión no es una transmisión de archivo</translation>
    </message>
    <message>
        <source>No hardware voices available</source>
        <translation>No hay voces de hardware disponibles</translation>
    </message>
    <message>
        <source>The MOD music has no sequence data</source>
        <translation>La música MOD no tiene datos de secuencia</translation>
    </message>
    <message>
        <source>No internet connection could be opened</source>
        <translation>No se pudo abrir ninguna conexión a Internet</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file</source>
        <translation>No se pudo crear el archivo</translation>
    </message>
    <message>
        <source>Effects are not enabled</source>
        <translation>Los efectos no están activados</translation>
    </message>
    <message>
        <source>Requested data is not available</source>
        <translation>Los datos solicitados no están disponibles</translation>
    </message>
    <message>
        <source>The channel is a &quot;decoding channel&quot;</source>
        <translation>El canal es un «canal de decodificación»</translation>
    </message>
    <message>
        <source>A sufficient DirectX version is not installed</source>
        <translation>No hay instalada una versión suficiente de DirectX</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>Unsupported file format</source>
        <translation>Formato de archivo no admitido</translation>
    </message>
    <message>
        <source>Unavailable speaker</source>
        <translation>Altavoz no disponible</translation>
    </message>
    <message>
        <source>Invalid BASS version (used by add-ons)</source>
        <translation>Versión de BASS no válida (usada por complementos)</translation>
    </message>
    <message>
        <source>Codec is not available/supported</source>
        <translation>Códec no disponible o no admitido</translation>
    </message>
    <message>
        <source>The channel/file has ended</source>
        <translation>El canal o el archivo ha terminado</translation>
    </message>
    <message>
        <source>The device is busy</source>
        <translation>El dispositivo está ocupado</translation>
    </message>
    <message>
        <source>Unknown response</source>
        <translation>Respuesta desconocida</translation>
    </message>
    <message>
        <source>Unrecognized socket error code</source>
        <translation>Código de error de socket no reconocido</translation>
    </message>
    <message>
        <source>Not a BASS error code</source>
        <translation>No es un código de error de BASS</translation>
    </message>
    <message>
        <source>Playlist contains no source URLs</source>
        <translation>La lista de reproducción no contiene ninguna dirección de origen</translation>
    </message>
    <message>
        <source>Unsupported playlist format</source>
        <translation>Formato de lista de reproducción no admitido</translation>
    </message>
    <message>
        <source>Unsupported playback protocol</source>
        <translation>Protocolo de reproducción no admitido</translation>
    </message>
    <message>
        <source>Playlists or redirections nested too deeply</source>
        <translation>Listas de reproducción o redirecciones anidadas demasiado</translation>
    </message>
    <message>
        <source>Undefined error code</source>
        <translation>Código de error no definido</translation>
    </message>
    <message>
        <source>Exception (Message was not stored)</source>
        <translation>Excepción (no se guardó el mensaje)</translation>
    </message>
    <message>
        <source>Other network error</source>
        <translation>Otro error de red</translation>
    </message>
    <message>
        <source>Unhandled redirection response</source>
        <translation>Respuesta de redirección no gestionada</translation>
    </message>
    <message>
        <source>Unknown result code or error message</source>
        <translation>Código de resultado o mensaje de error desconocido</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Excepción %1: %2</translation>
    </message>
    <message>
        <source>Cannot set source ID to %1. Source ID already set as %2</source>
        <translation>No se puede establecer el identificador de la fuente en %1. Ya es %2</translation>
    </message>
    <message>
        <source>%1: No station assigned</source>
        <translation>%1: no hay ninguna emisora asignada</translation>
    </message>
    <message>
        <source>%1: Conversion of field &quot;%2&quot; to text is undefined</source>
        <translation>%1: la conversión del campo «%2» a texto no está definida</translation>
    </message>
    <message>
        <source>%1: Field &quot;%2&quot; is not registered as enumerated type</source>
        <translation>%1: el campo «%2» no está registrado como tipo enumerado</translation>
    </message>
    <message>
        <source>%1: Do not know how to test field &quot;%2&quot; for null value</source>
        <translation>%1: no se sabe cómo comprobar si el campo «%2» está vacío</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>Error de socket</translation>
    </message>
    <message>
        <source>Http Error</source>
        <translation>Error HTTP</translation>
    </message>
    <message>
        <source>Bass error</source>
        <translation>Error de audio</translation>
    </message>
    <message>
        <source>Redirection failure</source>
        <translation>Error de redirección</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Error del sistema</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Error interno</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Task dialog</source>
        <translation>Diálogo de tarea</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Less information</source>
        <translation>Menos información</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Encabezado</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenido</translation>
    </message>
</context>
<context>
    <name>TTaskDialogIconView</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>TTitleNotifier</name>
    <message>
        <source>Like This Song</source>
        <translation>Me gusta esta canción</translation>
    </message>
</context>
<context>
    <name>TVisualLogForm</name>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Registro de actividad de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Registro de actividad</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Mensajes del registro</translation>
    </message>
    <message>
        <source>Show Log on Startup</source>
        <translation>Mostrar el registro al iniciar</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Siguiente nivel</translation>
    </message>
    <message>
        <source>&amp;Level (%1)</source>
        <translation>&amp;Nivel (%1)</translation>
    </message>
    <message>
        <source>Level (%1)</source>
        <translation>Nivel (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
</context>
</TS>
