<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
</context>
<context>
    <name>TAlarm</name>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>&amp;Wake me up with the radio</source>
        <translation>Mit dem Radio &amp;wecken</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Uhrzeit:</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Tage:</translation>
    </message>
    <message>
        <source>Type part of a station&apos;s name</source>
        <translation>Teil eines Sendernamens eingeben</translation>
    </message>
    <message>
        <source>Find station</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Sender:</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Lautstärke:</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>&amp;Rising over:</source>
        <translation>&amp;Ansteigend über:</translation>
    </message>
    <message>
        <source>S&amp;nooze:</source>
        <translation>&amp;Schlummern:</translation>
    </message>
    <message>
        <source>&amp;Keep the computer awake while an alarm is set</source>
        <translation>Computer &amp;wach halten, solange ein Wecker gestellt ist</translation>
    </message>
    <message>
        <source>A computer that is asleep cannot be woken by a program: the alarm rings only if the computer is awake at that time. Keeping it awake stops it from falling asleep by itself; it still sleeps when you close the lid or choose to suspend.</source>
        <translation>Ein schlafender Computer kann von keinem Programm geweckt werden: Der Wecker klingelt nur, wenn der Computer zu dieser Zeit wach ist. „Wach halten“ verhindert, dass er von selbst einschläft; er schläft trotzdem, wenn Sie den Deckel schließen oder den Ruhezustand wählen.</translation>
    </message>
    <message>
        <source>The station played last</source>
        <translation>Der zuletzt gespielte Sender</translation>
    </message>
    <message>
        <source>No day chosen: the alarm rings once.</source>
        <translation>Kein Tag gewählt: Der Wecker klingelt einmal.</translation>
    </message>
    <message>
        <source>Rings on: %1</source>
        <translation>Klingelt am: %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Weckruf: %1</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>Der Wecker ist aus.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>TAlarmService</name>
    <message>
        <source>&amp;Alarm...</source>
        <translation>&amp;Wecker...</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Wecker schlummern lassen</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Wecker ausschalten</translation>
    </message>
    <message>
        <source>Next alarm</source>
        <translation>Nächster Weckruf</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Wecker %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Weckruf: %1</translation>
    </message>
    <message>
        <source>Snooze %1</source>
        <translation>Schlummern %1</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Wecker schlummert bis %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Wecker</translation>
    </message>
    <message>
        <source>The alarm is ringing</source>
        <translation>Der Wecker klingelt</translation>
    </message>
    <message>
        <source>The station is silent: playing the alarm sound</source>
        <translation>Der Sender ist stumm: Der Weckton wird gespielt</translation>
    </message>
    <message>
        <source>The radio is playing</source>
        <translation>Das Radio spielt</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Spielt %1</translation>
    </message>
    <message>
        <source>Stop ends the alarm</source>
        <translation>Stopp beendet den Wecker</translation>
    </message>
    <message>
        <source>An alarm is set for %1</source>
        <translation>Ein Wecker ist gestellt auf %1</translation>
    </message>
</context>
<context>
    <name>TBandedHeader</name>
    <message>
        <source>Main</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
</context>
<context>
    <name>TBrowseStationsForm</name>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Genre</translation>
    </message>
    <message>
        <source>Filter genres</source>
        <translation>Genres filtern</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Land</translation>
    </message>
    <message>
        <source>Filter countries</source>
        <translation>Länder filtern</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Filter languages</source>
        <translation>Sprachen filtern</translation>
    </message>
    <message>
        <source>Browse Stations</source>
        <translation>Sender durchstöbern</translation>
    </message>
    <message>
        <source>Most stations first</source>
        <translation>Häufigste zuerst</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>Order of the values</source>
        <translation>Reihenfolge der Werte</translation>
    </message>
    <message>
        <source>&amp;Order of the values:</source>
        <translation>&amp;Reihenfolge der Werte:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>(All) (%1)</source>
        <translation>(Alle) (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>Choose a genre, country or language.</source>
        <translation>Wählen Sie ein Genre, ein Land oder eine Sprache.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 Sender</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln Sender</numerusform>
            <numerusform>%Ln Sender</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCatalogue</name>
    <message>
        <source>Error %1. Could not rename %2 to %3: %4</source>
        <translation>Fehler %1. %2 konnte nicht in %3 umbenannt werden: %4</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Datenbankdatei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>Backup directory %1 does not exist and could not be created</source>
        <translation>Der Sicherungsordner %1 existiert nicht und konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Error %1 while creating backup of database %2 to %3. %4</source>
        <translation>Fehler %1 beim Sichern der Datenbank %2 nach %3. %4</translation>
    </message>
    <message>
        <source>Error %1. Could not rename temporary file to final database filename: %2</source>
        <translation>Fehler %1. Die temporäre Datei konnte nicht in den endgültigen Datenbanknamen umbenannt werden: %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Qualifier [%1] does not refer to a searchable column</source>
        <translation>Der Bezeichner [%1] verweist auf keine durchsuchbare Spalte</translation>
    </message>
    <message>
        <source>Cannot open database %1, because another database is already open (%2)</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden, weil bereits eine andere Datenbank geöffnet ist (%2)</translation>
    </message>
    <message>
        <source>Cannot open database %1: %2</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBReader: Database is not open</source>
        <translation>TRadioDB.GetDBReader: Die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Database is not open</source>
        <translation>TRadioDB.GetDBWriter: Die Datenbank ist nicht geöffnet</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Cannot write to the database, because it was opened in read-only mode.</source>
        <translation>TRadioDB.GetDBWriter: In die Datenbank kann nicht geschrieben werden, weil sie schreibgeschützt geöffnet wurde.</translation>
    </message>
    <message>
        <source>LikePatternFromSearchText: Search text contains a NUL character, which cannot be searched</source>
        <translation>LikePatternFromSearchText: Der Suchtext enthält ein NUL-Zeichen, nach dem nicht gesucht werden kann</translation>
    </message>
    <message>
        <source>%1: Search text contains a NUL character, which cannot be searched</source>
        <translation>%1: Der Suchtext enthält ein NUL-Zeichen, nach dem nicht gesucht werden kann</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the database connection is closed</source>
        <translation>die Verbindung zur Datenbank ist geschlossen</translation>
    </message>
    <message>
        <source>the statement text is empty</source>
        <translation>der Anweisungstext ist leer</translation>
    </message>
    <message>
        <source>the statement&apos;s database connection is closed</source>
        <translation>die Datenbankverbindung der Anweisung ist geschlossen</translation>
    </message>
    <message>
        <source>(%1) Error while loading XML document %2 :: Code: %3  Line: %4  LinePos: %5 :: Reason: %6</source>
        <translation>(%1) Fehler beim Laden des XML-Dokuments %2 :: Code: %3  Zeile: %4  Spalte: %5 :: Grund: %6</translation>
    </message>
    <message>
        <source>(%1) Unassigned root element in file %2. The XML document is empty.</source>
        <translation>(%1) Kein Wurzelelement in der Datei %2. Das XML-Dokument ist leer.</translation>
    </message>
    <message>
        <source>(%1) Invalid root element &quot;%2&quot; in file %3. Expected: %4</source>
        <translation>(%1) Ungültiges Wurzelelement „%2“ in der Datei %3. Erwartet: %4</translation>
    </message>
    <message>
        <source>(%1) Could not find required element &quot;%2&quot;. The file appears to be empty or is damaged.</source>
        <translation>(%1) Das erforderliche Element „%2“ wurde nicht gefunden. Die Datei scheint leer oder beschädigt zu sein.</translation>
    </message>
</context>
<context>
    <name>TCatalogueRecoveryDialog</name>
    <message>
        <source>Quorvanel Radio :: damaged station catalogue</source>
        <translation>Quorvanel Radio :: beschädigter Senderkatalog</translation>
    </message>
    <message>
        <source>The station catalogue is damaged and cannot be used. This can happen after a crash, a power loss or a failing disk.</source>
        <translation>Der Senderkatalog ist beschädigt und kann nicht verwendet werden. Das kann nach einem Absturz, einem Stromausfall oder bei einem defekten Datenträger passieren.</translation>
    </message>
    <message>
        <source>How do you want to go on?</source>
        <translation>Wie möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>The damaged file is kept beside the new catalogue, renamed with &quot;.damaged&quot; and the date; it is never deleted.</source>
        <translation>Die beschädigte Datei bleibt neben dem neuen Katalog erhalten, umbenannt mit „.damaged“ und dem Datum; sie wird nie gelöscht.</translation>
    </message>
    <message>
        <source>Catalogue file: %1&lt;br&gt;Error: %2</source>
        <translation>Katalogdatei: %1&lt;br&gt;Fehler: %2</translation>
    </message>
    <message>
        <source>Rebuild the catalogue from the built-in station list (recommended)</source>
        <translation>Katalog aus der eingebauten Senderliste neu aufbauen (empfohlen)</translation>
    </message>
    <message>
        <source>Carries over what can still be read: favourites, ratings, notes, play history, songs heard and the stations you added or edited.</source>
        <translation>Übernimmt, was noch lesbar ist: Favoriten, Bewertungen, Notizen, Wiedergabeverlauf, gehörte Titel und die Sender, die Sie hinzugefügt oder bearbeitet haben.</translation>
    </message>
    <message>
        <source>Start with an empty catalogue</source>
        <translation>Mit einem leeren Katalog beginnen</translation>
    </message>
    <message>
        <source>Nothing is carried over.</source>
        <translation>Es wird nichts übernommen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>The catalogue stays as it is; nothing is changed.</source>
        <translation>Der Katalog bleibt, wie er ist; nichts wird verändert.</translation>
    </message>
</context>
<context>
    <name>TDesktopIntegration</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Schlaf-Timer</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Time Left: %1</source>
        <translation>Verbleibende Zeit: %1</translation>
    </message>
    <message>
        <source>Sleep timer: playback stops in %1</source>
        <translation>Schlaf-Timer: Wiedergabe endet in %1</translation>
    </message>
    <message>
        <source>Sleep timer is off</source>
        <translation>Schlaf-Timer ist aus</translation>
    </message>
    <message>
        <source>Sleep timer: playback stopped</source>
        <translation>Schlaf-Timer: Wiedergabe beendet</translation>
    </message>
    <message numerus="yes">
        <source>Sleep timer: playback stops in %n minutes</source>
        <translation>
            <numerusform>Schlaf-Timer: Wiedergabe endet in %n Minute</numerusform>
            <numerusform>Schlaf-Timer: Wiedergabe endet in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDirectoryUpdateForm</name>
    <message>
        <source>Update Stations from Directory</source>
        <translation>Sender aus dem Verzeichnis aktualisieren</translation>
    </message>
    <message>
        <source>Stations of the catalogue are compared with the community station directory on the internet: stations found there by their address get its current names, tags, web sites and addresses. Stations you added or edited, your favourites, ratings and history are not changed.</source>
        <translation>Die Sender des Katalogs werden mit dem Community-Senderverzeichnis im Internet abgeglichen: Dort anhand ihrer Adresse gefundene Sender erhalten dessen aktuelle Namen, Schlagwörter, Webseiten und Adressen. Von Ihnen hinzugefügte oder bearbeitete Sender, Ihre Favoriten, Bewertungen und der Verlauf bleiben unverändert.</translation>
    </message>
    <message>
        <source>&amp;Add the directory&apos;s stations that the catalogue does not have</source>
        <translation>Sender des Verzeichnisses &amp;hinzufügen, die der Katalog nicht hat</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>The catalogue was never updated from the directory.</source>
        <translation>Der Katalog wurde noch nie aus dem Verzeichnis aktualisiert.</translation>
    </message>
    <message>
        <source>Last update: %1</source>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Asking the station directory...</source>
        <translation>Senderverzeichnis wird abgefragt...</translation>
    </message>
    <message>
        <source>%1 stations of the directory read; %2 linked, %3 updated, %4 added</source>
        <translation>%1 Sender des Verzeichnisses gelesen; %2 verknüpft, %3 aktualisiert, %4 hinzugefügt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Done: %1 stations linked, %2 updated, %3 added.</source>
        <translation>Fertig: %1 Sender verknüpft, %2 aktualisiert, %3 hinzugefügt.</translation>
    </message>
    <message>
        <source>Cancelled. The pages read so far are kept: %1 stations updated.</source>
        <translation>Abgebrochen. Die bisher gelesenen Seiten bleiben erhalten: %1 Sender aktualisiert.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>Die Aktualisierung ist fehlgeschlagen: %1</translation>
    </message>
</context>
<context>
    <name>TEqualizer</name>
    <message>
        <source>Flat</source>
        <translation>Linear</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Bass</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Höhen</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Klassik</translation>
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
        <translation>Equalizer</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Ein</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Voreinstellung:</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>&amp;Speichern unter...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Same for &amp;all stations</source>
        <translation>Gleich für &amp;alle Sender</translation>
    </message>
    <message>
        <source>Each &amp;station its own</source>
        <translation>Jeder &amp;Sender eigene</translation>
    </message>
    <message>
        <source>Pre-amp</source>
        <translation>Vorverstärkung</translation>
    </message>
    <message>
        <source>%1, gain in dB</source>
        <translation>%1, Verstärkung in dB</translation>
    </message>
    <message>
        <source>Off: the sound passes untouched.</source>
        <translation>Aus: Der Klang bleibt unverändert.</translation>
    </message>
    <message>
        <source>These settings are the playing station&apos;s own.</source>
        <translation>Diese Einstellungen gehören dem spielenden Sender.</translation>
    </message>
    <message>
        <source>These settings are for all stations.</source>
        <translation>Diese Einstellungen gelten für alle Sender.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Voreinstellung speichern</translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation>&amp;Name der Voreinstellung:</translation>
    </message>
    <message>
        <source>Please choose a name that is not empty and not one of the built-in presets.</source>
        <translation>Bitte wählen Sie einen Namen, der nicht leer ist und keiner der eingebauten Voreinstellungen entspricht.</translation>
    </message>
</context>
<context>
    <name>TEqualizerService</name>
    <message>
        <source>&amp;Equalizer...</source>
        <translation>&amp;Equalizer...</translation>
    </message>
</context>
<context>
    <name>TFrameReadoutLabels</name>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Genre, network and country</source>
        <translation>Genre, Senderkette und Land</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Webseite des Senders</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
</context>
<context>
    <name>TIdleInhibitor</name>
    <message>
        <source>The system bus cannot be reached</source>
        <translation>Der Systembus ist nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>TLocationOpener</name>
    <message>
        <source>the player is not ready</source>
        <translation>der Player ist nicht bereit</translation>
    </message>
    <message>
        <source>not a stream address or a playlist file</source>
        <translation>keine Stream-Adresse und keine Playlist-Datei</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>not a playlist file (M3U, PLS, ASX, WAX or WSX)</source>
        <translation>keine Playlist-Datei (M3U, PLS, ASX, WAX oder WSX)</translation>
    </message>
    <message>
        <source>the file is too large for a playlist</source>
        <translation>die Datei ist zu groß für eine Playlist</translation>
    </message>
    <message>
        <source>the playlist holds no stream address</source>
        <translation>die Playlist enthält keine Stream-Adresse</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht abgespielt werden: %2</translation>
    </message>
</context>
<context>
    <name>TMasterDataModule</name>
    <message>
        <source>Quorvanel Radio :: new database required</source>
        <translation>Quorvanel Radio :: neue Datenbank erforderlich</translation>
    </message>
    <message>
        <source>It seems that the radio stations database does not exist yet. It will be created automatically. Choose an option below. If you click Cancel, the program will exit.</source>
        <translation>Die Datenbank der Radiosender scheint noch nicht zu existieren. Sie wird automatisch angelegt. Wählen Sie unten eine Option. Wenn Sie auf „Abbrechen“ klicken, wird das Programm beendet.</translation>
    </message>
    <message>
        <source>Choose whether to start with a built-in database of radio stations, or with a new, empty database.</source>
        <translation>Wählen Sie, ob Sie mit einer eingebauten Datenbank von Radiosendern oder mit einer neuen, leeren Datenbank beginnen möchten.</translation>
    </message>
    <message>
        <source>Start with built-in database of radio stations (recommended)</source>
        <translation>Mit eingebauter Datenbank von Radiosendern beginnen (empfohlen)</translation>
    </message>
    <message>
        <source>Start with an empty database</source>
        <translation>Mit einer leeren Datenbank beginnen</translation>
    </message>
    <message>
        <source>Play a radio station from URL address</source>
        <translation>Radiosender von einer URL-Adresse abspielen</translation>
    </message>
    <message>
        <source>Enter the address of the radio station stream</source>
        <translation>Geben Sie die Adresse des Radiostreams ein</translation>
    </message>
    <message>
        <source>Enter URL address (http, https and mms protocols only)</source>
        <translation>URL-Adresse eingeben (nur http, https und mms)</translation>
    </message>
    <message>
        <source>Quorvanel Radio began as a small, quick player for the stations its author listens to every day, and grew from there.</source>
        <translation>Quorvanel Radio begann als kleiner, schneller Player für die Sender, die sein Autor jeden Tag hört, und ist seitdem gewachsen.</translation>
    </message>
    <message>
        <source>Please report problems and ideas to radio@quorvanel.example - a short description of what happened helps a lot.</source>
        <translation>Bitte melden Sie Probleme und Ideen an radio@quorvanel.example – eine kurze Beschreibung des Geschehens hilft sehr.</translation>
    </message>
    <message>
        <source>Edition: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Ausgabe: &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Über Quorvanel Radio</translation>
    </message>
    <message>
        <source>Pre-release version! This program is not fully functional yet. It&apos;s OK if features are still missing :)</source>
        <translation>Vorabversion! Dieses Programm ist noch nicht voll funktionsfähig. Es ist in Ordnung, wenn noch Funktionen fehlen :)</translation>
    </message>
    <message>
        <source>A small player for internet radio: play the stations of your own catalogue, keep favourites and a history, or open any stream address.</source>
        <translation>Ein kleiner Player für Internetradio: Spielen Sie die Sender Ihres eigenen Katalogs, pflegen Sie Favoriten und einen Verlauf oder öffnen Sie eine beliebige Stream-Adresse.</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Programmseite besuchen</translation>
    </message>
</context>
<context>
    <name>TNetwork</name>
    <message>
        <source>The station directory did not count the click</source>
        <translation>Das Senderverzeichnis hat den Aufruf nicht gezählt</translation>
    </message>
    <message>
        <source>No server of the station directory could be found (is the computer connected to the internet?)</source>
        <translation>Es wurde kein Server des Senderverzeichnisses gefunden (ist der Computer mit dem Internet verbunden?)</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at byte %2</source>
        <translation>Kein JSON-Dokument: %1 bei Byte %2</translation>
    </message>
    <message>
        <source>The answer is not a list of stations</source>
        <translation>Die Antwort ist keine Senderliste</translation>
    </message>
    <message>
        <source>No host name in the address</source>
        <translation>Die Adresse enthält keinen Hostnamen</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Nicht genügend Speicher</translation>
    </message>
    <message>
        <source> (more than %1 KiB)</source>
        <translation> (mehr als %1 KiB)</translation>
    </message>
    <message>
        <source>TPlaylistReader.LoadFromFile: Cannot open %1: %2</source>
        <translation>TPlaylistReader.LoadFromFile: %1 kann nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>TNewDatabaseForm</name>
    <message>
        <source>Create a new Quorvanel Radio database</source>
        <translation>Neue Quorvanel-Radio-Datenbank anlegen</translation>
    </message>
    <message>
        <source>Before you can use Quorvanel Radio, we must create a database where radio stations are stored. </source>
        <translation>Bevor Sie Quorvanel Radio benutzen können, müssen wir eine Datenbank anlegen, in der die Radiosender gespeichert werden. </translation>
    </message>
    <message>
        <source>The process may take a few moments to complete.</source>
        <translation>Der Vorgang kann einige Augenblicke dauern.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Generating a new, empty database...</source>
        <translation>Eine neue, leere Datenbank wird erzeugt...</translation>
    </message>
    <message>
        <source>Finished generating new database. Click Close to continue.</source>
        <translation>Die neue Datenbank wurde erzeugt. Klicken Sie auf „Schließen“, um fortzufahren.</translation>
    </message>
    <message>
        <source>Importing default radio stations...</source>
        <translation>Standard-Radiosender werden importiert...</translation>
    </message>
    <message numerus="yes">
        <source>Finished importing %n radio stations. Click Close to continue.</source>
        <translation>
            <numerusform>%n Radiosender importiert. Klicken Sie auf „Schließen“, um fortzufahren.</numerusform>
            <numerusform>%n Radiosender importiert. Klicken Sie auf „Schließen“, um fortzufahren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>TPlatform</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listenindex außerhalb des gültigen Bereichs (%1)</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Format „%1“ ungültig oder mit dem Argument unvereinbar</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Ein %1 kann keinem %2 zugewiesen werden</translation>
    </message>
</context>
<context>
    <name>TPlayback</name>
    <message>
        <source>An incorrect version of BASS.DLL was loaded. Please reinstall the application.</source>
        <translation>Es wurde eine falsche Version von BASS.DLL geladen. Bitte installieren Sie das Programm neu.</translation>
    </message>
    <message>
        <source>Error %1 initializing BASS library: %2.</source>
        <translation>Fehler %1 beim Initialisieren der BASS-Bibliothek: %2.</translation>
    </message>
    <message>
        <source>Error %1 releasing BASS library: %2.</source>
        <translation>Fehler %1 beim Freigeben der BASS-Bibliothek: %2.</translation>
    </message>
</context>
<context>
    <name>TPlaylistExchangeDialog</name>
    <message>
        <source>Export Favorites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Sender importieren</translation>
    </message>
    <message>
        <source>The favourite stations, in the order of the Favorites menu, as a playlist file. The file name&apos;s extension chooses the format: .m3u, .pls or .xspf.</source>
        <translation>Die Lieblingssender in der Reihenfolge des Favoriten-Menüs als Playlist-Datei. Die Dateiendung bestimmt das Format: .m3u, .pls oder .xspf.</translation>
    </message>
    <message>
        <source>The entries of a playlist file (M3U, PLS, XSPF, ASX, WAX or WSX) become stations; addresses the catalogue knows keep their station.</source>
        <translation>Die Einträge einer Playlist-Datei (M3U, PLS, XSPF, ASX, WAX oder WSX) werden zu Sendern; Adressen, die der Katalog kennt, behalten ihren Sender.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Datei:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;All sources of each station (else its best one)</source>
        <translation>&amp;Alle Quellen jedes Senders (sonst nur die beste)</translation>
    </message>
    <message>
        <source>&amp;Mark the stations as favorites</source>
        <translation>Sender als Favoriten &amp;markieren</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u *.m3u8);;PLS playlists (*.pls);;XSPF playlists (*.xspf)</source>
        <translation>M3U-Playlists (*.m3u *.m3u8);;PLS-Playlists (*.pls);;XSPF-Playlists (*.xspf)</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;All files (*)</source>
        <translation>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TPlaylistImporter</name>
    <message>
        <source>Choose a file name ending in .m3u, .m3u8, .pls or .xspf</source>
        <translation>Wählen Sie einen Dateinamen mit der Endung .m3u, .m3u8, .pls oder .xspf</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a playlist file: choose an M3U, PLS, XSPF, ASX, WAX or WSX file</source>
        <translation>%1 ist keine Playlist-Datei: Wählen Sie eine M3U-, PLS-, XSPF-, ASX-, WAX- oder WSX-Datei</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (%2 MB; at most %3 MB are read)</source>
        <translation>%1 ist zu groß für eine Playlist (%2 MB; höchstens %3 MB werden gelesen)</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (at most %2 MB are read)</source>
        <translation>%1 ist zu groß für eine Playlist (höchstens %2 MB werden gelesen)</translation>
    </message>
    <message>
        <source>%1 is not a playlist: it holds binary data</source>
        <translation>%1 ist keine Playlist: Die Datei enthält Binärdaten</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 that can be imported at once</source>
        <translation>%1 enthält %2 Einträge, mehr als die %3, die auf einmal importiert werden können</translation>
    </message>
    <message>
        <source>No station addresses were found in %1</source>
        <translation>In %1 wurden keine Senderadressen gefunden</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferred stream quality</source>
        <translation>Bevorzugte Stream-Qualität</translation>
    </message>
    <message>
        <source>Which of a station&apos;s streams to try first: the highest, a medium or the lowest bit rate.</source>
        <translation>Welche Streams eines Senders zuerst versucht werden: die mit der höchsten, einer mittleren oder der niedrigsten Bitrate.</translation>
    </message>
    <message>
        <source>The volume bar changes</source>
        <translation>Der Lautstärkeregler ändert</translation>
    </message>
    <message>
        <source>The system&apos;s volume for every program, or only the player&apos;s own volume.</source>
        <translation>Die Systemlautstärke für alle Programme oder nur die eigene Lautstärke des Players.</translation>
    </message>
    <message>
        <source>Set the system volume when the player starts</source>
        <translation>Systemlautstärke beim Start des Players setzen</translation>
    </message>
    <message>
        <source>At start-up the system volume is set to the start-up volume below.</source>
        <translation>Beim Start wird die Systemlautstärke auf die Startlautstärke unten gesetzt.</translation>
    </message>
    <message>
        <source>Start-up volume</source>
        <translation>Startlautstärke</translation>
    </message>
    <message>
        <source>The system volume set at start-up (0 to 100), when the setting above is on.</source>
        <translation>Die beim Start gesetzte Systemlautstärke (0 bis 100), wenn die Einstellung oben aktiviert ist.</translation>
    </message>
    <message>
        <source>Remember each station&apos;s volume</source>
        <translation>Lautstärke für jeden Sender merken</translation>
    </message>
    <message>
        <source>A station plays at the volume it was last heard at.</source>
        <translation>Ein Sender spielt mit der Lautstärke, mit der er zuletzt gehört wurde.</translation>
    </message>
    <message>
        <source>Play the last station when the player starts</source>
        <translation>Beim Start den letzten Sender spielen</translation>
    </message>
    <message>
        <source>Otherwise the last station is only selected, ready to play.</source>
        <translation>Sonst wird der letzte Sender nur ausgewählt und ist bereit zum Abspielen.</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Minimiert starten</translation>
    </message>
    <message>
        <source>The player starts with its window hidden in the tray.</source>
        <translation>Der Player startet mit im Infobereich verborgenem Fenster.</translation>
    </message>
    <message>
        <source>Say what is new after an update</source>
        <translation>Nach einem Update zeigen, was neu ist</translation>
    </message>
    <message>
        <source>After an update, or on the first run, a notice tells about the new version.</source>
        <translation>Nach einem Update oder beim ersten Start informiert ein Hinweis über die neue Version.</translation>
    </message>
    <message>
        <source>Wait for a server at most (seconds)</source>
        <translation>Höchstens auf einen Server warten (Sekunden)</translation>
    </message>
    <message>
        <source>How long to wait for an answer from a server before giving up on it.</source>
        <translation>Wie lange auf eine Antwort eines Servers gewartet wird, bevor er aufgegeben wird.</translation>
    </message>
    <message>
        <source>Longest download (seconds)</source>
        <translation>Längster Download (Sekunden)</translation>
    </message>
    <message>
        <source>A playlist or station icon that takes longer to download is given up.</source>
        <translation>Eine Playlist oder ein Sendersymbol, deren Download länger dauert, wird aufgegeben.</translation>
    </message>
    <message>
        <source>Largest playlist file (KiB)</source>
        <translation>Größte Playlist-Datei (KiB)</translation>
    </message>
    <message>
        <source>A playlist file larger than this is refused.</source>
        <translation>Eine größere Playlist-Datei wird abgelehnt.</translation>
    </message>
    <message>
        <source>Read playlist files in the player</source>
        <translation>Playlist-Dateien im Player lesen</translation>
    </message>
    <message>
        <source>A station&apos;s playlist is downloaded and its addresses are tried one by one.</source>
        <translation>Die Playlist eines Senders wird heruntergeladen und ihre Adressen werden nacheinander versucht.</translation>
    </message>
    <message>
        <source>Show buffering progress</source>
        <translation>Pufferfortschritt anzeigen</translation>
    </message>
    <message>
        <source>While a stream connects, the status line shows how far it has buffered.</source>
        <translation>Während ein Stream verbindet, zeigt die Statuszeile, wie weit er gepuffert ist.</translation>
    </message>
    <message>
        <source>Name the player gives to servers</source>
        <translation>Name, den der Player Servern nennt</translation>
    </message>
    <message>
        <source>The User-Agent text sent with every request; empty means the player&apos;s own name.</source>
        <translation>Der mit jeder Anfrage gesendete User-Agent-Text; leer bedeutet den eigenen Namen des Players.</translation>
    </message>
    <message>
        <source>Give the Browse Stations window its own task-bar button</source>
        <translation>Eigener Taskleisten-Knopf für „Sender durchstöbern“</translation>
    </message>
    <message>
        <source>Otherwise the window belongs to the main window and has no button of its own.</source>
        <translation>Sonst gehört das Fenster zum Hauptfenster und hat keine eigene Schaltfläche.</translation>
    </message>
    <message>
        <source>Give the search window its own task-bar button</source>
        <translation>Eigener Taskleisten-Knopf für das Suchfenster</translation>
    </message>
    <message>
        <source>Show station icons</source>
        <translation>Sendersymbole anzeigen</translation>
    </message>
    <message>
        <source>Each station&apos;s icon is downloaded from its web site and shown while it plays.</source>
        <translation>Das Symbol jedes Senders wird von seiner Webseite geladen und beim Abspielen angezeigt.</translation>
    </message>
    <message>
        <source>Show unexpected errors in a message box</source>
        <translation>Unerwartete Fehler in einem Meldungsfenster zeigen</translation>
    </message>
    <message>
        <source>Besides the line in the main window, such an error opens a message box.</source>
        <translation>Zusätzlich zur Zeile im Hauptfenster öffnet ein solcher Fehler ein Meldungsfenster.</translation>
    </message>
    <message>
        <source>Tray message when playing starts or stops</source>
        <translation>Meldung im Infobereich bei Start oder Stopp der Wiedergabe</translation>
    </message>
    <message>
        <source>The tray icon shows a message whenever playing starts or stops.</source>
        <translation>Das Symbol im Infobereich zeigt eine Meldung, wenn die Wiedergabe beginnt oder endet.</translation>
    </message>
    <message>
        <source>Level meter refresh (milliseconds)</source>
        <translation>Aktualisierung der Pegelanzeige (Millisekunden)</translation>
    </message>
    <message>
        <source>How often the level meter and the playing time are redrawn.</source>
        <translation>Wie oft die Pegelanzeige und die Spielzeit neu gezeichnet werden.</translation>
    </message>
    <message>
        <source>How often the system volume is read (milliseconds)</source>
        <translation>Wie oft die Systemlautstärke gelesen wird (Millisekunden)</translation>
    </message>
    <message>
        <source>The volume bar follows changes made elsewhere at this pace.</source>
        <translation>Der Lautstärkeregler folgt in diesem Takt Änderungen, die anderswo gemacht werden.</translation>
    </message>
    <message>
        <source>Favorites listed first</source>
        <translation>Zuerst aufgeführte Favoriten</translation>
    </message>
    <message>
        <source>Which favorites the Favorites menu lists first; the others follow by name.</source>
        <translation>Welche Favoriten das Favoriten-Menü zuerst aufführt; die anderen folgen nach Name.</translation>
    </message>
    <message>
        <source>Most stations in the menu</source>
        <translation>Höchstens so viele Sender im Menü</translation>
    </message>
    <message>
        <source>The Favorites menu lists at most this many stations (0 to 100).</source>
        <translation>Das Favoriten-Menü führt höchstens so viele Sender auf (0 bis 100).</translation>
    </message>
    <message>
        <source>Number the stations in the menu</source>
        <translation>Sender im Menü nummerieren</translation>
    </message>
    <message>
        <source>1, 2, 3 … before the stations, so that a key picks one.</source>
        <translation>1, 2, 3 … vor den Sendern, damit eine Taste einen auswählt.</translation>
    </message>
    <message>
        <source>Stations listed</source>
        <translation>Aufgeführte Sender</translation>
    </message>
    <message>
        <source>Which played stations the History menu lists first.</source>
        <translation>Welche gespielten Sender das Verlauf-Menü zuerst aufführt.</translation>
    </message>
    <message>
        <source>The History menu lists at most this many stations (0 to 100).</source>
        <translation>Das Verlauf-Menü führt höchstens so viele Sender auf (0 bis 100).</translation>
    </message>
    <message>
        <source>Kind of search</source>
        <translation>Art der Suche</translation>
    </message>
    <message>
        <source>Basic: plain words. Advanced: expressions with AND, OR, NOT and field names.</source>
        <translation>Einfach: normale Wörter. Erweitert: Ausdrücke mit AND, OR, NOT und Feldnamen.</translation>
    </message>
    <message>
        <source>Search only when Enter is pressed</source>
        <translation>Erst suchen, wenn die Eingabetaste gedrückt wird</translation>
    </message>
    <message>
        <source>Otherwise a basic search runs by itself while you type.</source>
        <translation>Sonst läuft eine einfache Suche schon während der Eingabe.</translation>
    </message>
    <message>
        <source>Letters typed before searching</source>
        <translation>Eingegebene Zeichen vor der Suche</translation>
    </message>
    <message>
        <source>How many characters start a search while you type.</source>
        <translation>Wie viele Zeichen während der Eingabe eine Suche starten.</translation>
    </message>
    <message>
        <source>Find words that contain the search word</source>
        <translation>Wörter finden, die das Suchwort enthalten</translation>
    </message>
    <message>
        <source>&quot;jazz&quot; also finds &quot;acidjazz&quot; and &quot;jazzradio&quot;.</source>
        <translation>„jazz“ findet auch „acidjazz“ und „jazzradio“.</translation>
    </message>
    <message>
        <source>Stations must match</source>
        <translation>Sender müssen passen auf</translation>
    </message>
    <message>
        <source>All the words typed, or any one of them.</source>
        <translation>Alle eingegebenen Wörter oder eines davon.</translation>
    </message>
    <message>
        <source>Keep the search window when it is closed</source>
        <translation>Suchfenster beim Schließen behalten</translation>
    </message>
    <message>
        <source>Closing only hides it; the words and results are still there next time.</source>
        <translation>Schließen verbirgt es nur; die Wörter und Ergebnisse sind beim nächsten Mal noch da.</translation>
    </message>
    <message>
        <source>Show the new song in a notification</source>
        <translation>Neuen Titel in einer Benachrichtigung zeigen</translation>
    </message>
    <message>
        <source>A desktop notification shows the stream title while the window is in the background.</source>
        <translation>Eine Desktop-Benachrichtigung zeigt den Streamtitel, während das Fenster im Hintergrund ist.</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Schlaf-Timer</translation>
    </message>
    <message>
        <source>Minutes until the player fades out and stops by itself; Off keeps it playing.</source>
        <translation>Minuten, bis der Player ausblendet und von selbst stoppt; „Aus“ lässt ihn weiterspielen.</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Ordner für Aufnahmen</translation>
    </message>
    <message>
        <source>Where recorded songs are saved; empty means the music folder&apos;s &quot;Quorvanel Radio&quot;.</source>
        <translation>Wo aufgenommene Titel gespeichert werden; leer bedeutet „Quorvanel Radio“ im Musikordner.</translation>
    </message>
    <message>
        <source>Free disk space to keep (MiB)</source>
        <translation>Freizuhaltender Speicherplatz (MiB)</translation>
    </message>
    <message>
        <source>Recording stops by itself when less space than this is left on the disk.</source>
        <translation>Die Aufnahme stoppt von selbst, wenn weniger Platz als dieser auf dem Datenträger frei ist.</translation>
    </message>
    <message>
        <source>Keep partly recorded songs</source>
        <translation>Teilweise aufgenommene Titel behalten</translation>
    </message>
    <message>
        <source>The first and last song of a recording are kept, marked &quot;(partial)&quot;.</source>
        <translation>Der erste und letzte Titel einer Aufnahme werden behalten, markiert mit „(partial)“.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language of menus and windows; the desktop&apos;s language by default.</source>
        <translation>Die Sprache der Menüs und Fenster; standardmäßig die Sprache des Desktops.</translation>
    </message>
    <message>
        <source>List genres, countries and languages by name</source>
        <translation>Genres, Länder und Sprachen nach Name auflisten</translation>
    </message>
    <message>
        <source>In Browse Stations; otherwise the values most stations have come first.</source>
        <translation>In „Sender durchstöbern“; sonst kommen die Werte, die die meisten Sender haben, zuerst.</translation>
    </message>
    <message>
        <source>Days to keep songs heard</source>
        <translation>Tage, die gehörte Titel behalten werden</translation>
    </message>
    <message>
        <source>Songs heard longer ago than this are removed; liked songs are kept.</source>
        <translation>Länger zurückliegende gehörte Titel werden entfernt; Titel mit „Gefällt mir“ bleiben.</translation>
    </message>
    <message>
        <source>Most songs heard to keep</source>
        <translation>Höchstens so viele gehörte Titel behalten</translation>
    </message>
    <message>
        <source>Beyond this many, the oldest songs heard that are not liked are removed.</source>
        <translation>Darüber hinaus werden die ältesten gehörten Titel ohne „Gefällt mir“ entfernt.</translation>
    </message>
    <message>
        <source>Web search for a song</source>
        <translation>Websuche nach einem Titel</translation>
    </message>
    <message>
        <source>The address &quot;Search the Web&quot; opens; %s stands for the artist and song.</source>
        <translation>Die Adresse, die „Im Web suchen“ öffnet; %s steht für Interpret und Titel.</translation>
    </message>
    <message>
        <source>Alarm snooze (minutes)</source>
        <translation>Schlummerzeit des Weckers (Minuten)</translation>
    </message>
    <message>
        <source>How long Snooze silences the alarm before it rings again.</source>
        <translation>Wie lange „Schlummern“ den Wecker stumm schaltet, bevor er wieder klingelt.</translation>
    </message>
    <message>
        <source>Station directory servers</source>
        <translation>Server des Senderverzeichnisses</translation>
    </message>
    <message>
        <source>Addresses of the directory&apos;s servers, separated by commas; empty finds them itself.</source>
        <translation>Adressen der Server des Verzeichnisses, durch Kommas getrennt; leer findet sie selbst.</translation>
    </message>
    <message>
        <source>Directory server used last</source>
        <translation>Zuletzt benutzter Verzeichnisserver</translation>
    </message>
    <message>
        <source>The station directory&apos;s server that answered last; the player keeps this itself.</source>
        <translation>Der Server des Senderverzeichnisses, der zuletzt geantwortet hat; der Player merkt sich das selbst.</translation>
    </message>
    <message>
        <source>Last update from the directory</source>
        <translation>Letzte Aktualisierung aus dem Verzeichnis</translation>
    </message>
    <message>
        <source>When the catalogue was last updated from the station directory.</source>
        <translation>Wann der Katalog zuletzt aus dem Senderverzeichnis aktualisiert wurde.</translation>
    </message>
    <message>
        <source>Add new stations when updating from the directory</source>
        <translation>Beim Aktualisieren aus dem Verzeichnis neue Sender hinzufügen</translation>
    </message>
    <message>
        <source>Otherwise an update only refreshes the stations the catalogue already has.</source>
        <translation>Sonst frischt eine Aktualisierung nur die Sender auf, die der Katalog schon hat.</translation>
    </message>
    <message>
        <source>Extra audio formats</source>
        <translation>Zusätzliche Audioformate</translation>
    </message>
    <message>
        <source>The format add-ons loaded at start-up.</source>
        <translation>Die beim Start geladenen Format-Erweiterungen.</translation>
    </message>
    <message>
        <source>Decode to 32-bit floating point</source>
        <translation>In 32-Bit-Gleitkomma dekodieren</translation>
    </message>
    <message>
        <source>Finer sound for a little more processor time.</source>
        <translation>Feinerer Klang für etwas mehr Prozessorzeit.</translation>
    </message>
    <message>
        <source>Mix the sound in software</source>
        <translation>Klang in Software mischen</translation>
    </message>
    <message>
        <source>The player mixes the sound itself instead of the sound system.</source>
        <translation>Der Player mischt den Klang selbst statt des Soundsystems.</translation>
    </message>
    <message>
        <source>Download streams no faster than they play</source>
        <translation>Streams nicht schneller laden als sie spielen</translation>
    </message>
    <message>
        <source>Keeps the use of the network even.</source>
        <translation>Hält die Netzwerknutzung gleichmäßig.</translation>
    </message>
    <message>
        <source>Read streams in small blocks</source>
        <translation>Streams in kleinen Blöcken lesen</translation>
    </message>
    <message>
        <source>Streams are downloaded in small pieces, which can help on slow connections.</source>
        <translation>Streams werden in kleinen Stücken geladen, was bei langsamen Verbindungen helfen kann.</translation>
    </message>
    <message>
        <source>Never change the station catalogue</source>
        <translation>Senderkatalog nie ändern</translation>
    </message>
    <message>
        <source>The catalogue is only read; plays, favorites and edits are not stored.</source>
        <translation>Der Katalog wird nur gelesen; Wiedergaben, Favoriten und Änderungen werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Hide stations that keep failing</source>
        <translation>Sender ausblenden, die immer wieder scheitern</translation>
    </message>
    <message>
        <source>A station that failed too often is hidden from searches.</source>
        <translation>Ein Sender, der zu oft gescheitert ist, wird in Suchen ausgeblendet.</translation>
    </message>
    <message>
        <source>Failures before a station is hidden</source>
        <translation>Fehlversuche, bevor ein Sender ausgeblendet wird</translation>
    </message>
    <message>
        <source>How many failed attempts hide a station, when hiding is on.</source>
        <translation>Wie viele Fehlversuche einen Sender ausblenden, wenn das Ausblenden aktiviert ist.</translation>
    </message>
    <message>
        <source>Forget a stream&apos;s failures once it plays</source>
        <translation>Fehlversuche eines Streams vergessen, sobald er spielt</translation>
    </message>
    <message>
        <source>A stream that plays again starts with a clean record.</source>
        <translation>Ein Stream, der wieder spielt, beginnt mit einer sauberen Bilanz.</translation>
    </message>
    <message>
        <source>Tidy up the play history</source>
        <translation>Wiedergabeverlauf aufräumen</translation>
    </message>
    <message>
        <source>Entries older than the days below are removed from the play history.</source>
        <translation>Einträge, die älter als die Tage unten sind, werden aus dem Wiedergabeverlauf entfernt.</translation>
    </message>
    <message>
        <source>Days of play history to keep</source>
        <translation>Tage des Wiedergabeverlaufs behalten</translation>
    </message>
    <message>
        <source>How far back the play history goes when it is tidied up.</source>
        <translation>Wie weit der Wiedergabeverlauf nach dem Aufräumen zurückreicht.</translation>
    </message>
    <message>
        <source>Write the activity log to a file</source>
        <translation>Aktivitätsprotokoll in eine Datei schreiben</translation>
    </message>
    <message>
        <source>Every message of the activity log also goes to the log file.</source>
        <translation>Jede Meldung des Aktivitätsprotokolls geht auch in die Protokolldatei.</translation>
    </message>
    <message>
        <source>Collect the activity log for its window</source>
        <translation>Aktivitätsprotokoll für sein Fenster sammeln</translation>
    </message>
    <message>
        <source>The activity log window can show the messages of this run.</source>
        <translation>Das Fenster des Aktivitätsprotokolls kann die Meldungen dieses Laufs zeigen.</translation>
    </message>
    <message>
        <source>Open the activity log when the player starts</source>
        <translation>Aktivitätsprotokoll beim Start des Players öffnen</translation>
    </message>
    <message>
        <source>The same switch is in the activity log window.</source>
        <translation>Derselbe Schalter befindet sich im Fenster des Aktivitätsprotokolls.</translation>
    </message>
    <message>
        <source>Least important messages shown</source>
        <translation>Unwichtigste gezeigte Meldungen</translation>
    </message>
    <message>
        <source>Messages below this level are left out of the activity log window.</source>
        <translation>Meldungen unter dieser Stufe werden im Fenster des Aktivitätsprotokolls weggelassen.</translation>
    </message>
    <message>
        <source>Bring up the player with a key</source>
        <translation>Player mit einer Taste hervorholen</translation>
    </message>
    <message>
        <source>A key pressed anywhere on the desktop brings the player&apos;s window to the front.</source>
        <translation>Eine irgendwo auf dem Desktop gedrückte Taste holt das Fenster des Players nach vorn.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>The key that brings up the player, together with the keys below.</source>
        <translation>Die Taste, die den Player hervorholt, zusammen mit den Tasten unten.</translation>
    </message>
    <message>
        <source>Held with</source>
        <translation>Gehalten mit</translation>
    </message>
    <message>
        <source>The keys held down together with the key above.</source>
        <translation>Die Tasten, die zusammen mit der Taste oben gehalten werden.</translation>
    </message>
    <message>
        <source>Player volume at start-up</source>
        <translation>Player-Lautstärke beim Start</translation>
    </message>
    <message>
        <source>The player&apos;s own volume (0 to 100); stored when the player ends.</source>
        <translation>Die eigene Lautstärke des Players (0 bis 100); beim Beenden gespeichert.</translation>
    </message>
    <message>
        <source>Version at the last run</source>
        <translation>Version beim letzten Start</translation>
    </message>
    <message>
        <source>The player keeps this itself, to notice an update.</source>
        <translation>Der Player merkt sich das selbst, um ein Update zu bemerken.</translation>
    </message>
    <message>
        <source>The system volume</source>
        <translation>Die Systemlautstärke</translation>
    </message>
    <message>
        <source>The player&apos;s own volume</source>
        <translation>Die eigene Lautstärke des Players</translation>
    </message>
    <message>
        <source>All the words (AND)</source>
        <translation>Alle Wörter (AND)</translation>
    </message>
    <message>
        <source>Any of the words (OR)</source>
        <translation>Eines der Wörter (OR)</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Kodierung</translation>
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
        <translation>Höchste Bitrate</translation>
    </message>
    <message>
        <source>Medium bit rate</source>
        <translation>Mittlere Bitrate</translation>
    </message>
    <message>
        <source>Lowest bit rate</source>
        <translation>Niedrigste Bitrate</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Einstellungsseiten</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standardwerte wiederherstellen</translation>
    </message>
    <message>
        <source>Puts the settings of this page back to their defaults</source>
        <translation>Setzt die Einstellungen dieser Seite auf ihre Standardwerte zurück</translation>
    </message>
    <message>
        <source>Not used by this version of the player.</source>
        <translation>Von dieser Version des Players nicht verwendet.</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Wirkt ab dem nächsten Start.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>Sprache des Desktops</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Settings for the audio library, the station catalogue, troubleshooting and the keyboard. Most listeners never need to change them.</source>
        <translation>Einstellungen für die Audiobibliothek, den Senderkatalog, die Fehlersuche und die Tastatur. Die meisten Hörer müssen sie nie ändern.</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Audiobibliothek</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>State memory</source>
        <translation>Gespeicherter Zustand</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Streams</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Favorites menu</source>
        <translation>Favoriten-Menü</translation>
    </message>
    <message>
        <source>History menu</source>
        <translation>Verlauf-Menü</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Zuletzt gespielte</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Meistgespielte</translation>
    </message>
    <message>
        <source>Longest played</source>
        <translation>Am längsten gespielte</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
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
        <translation>Die Anfrage nach einem Sender enthält keine gültige Sender-ID.</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Der angeforderte Sender ist nicht erreichbar: ID %d existiert nicht in der Datenbank.</translation>
    </message>
    <message>
        <source>No sources found in database for station &quot;%s&quot; (ID %d).</source>
        <translation>Keine Quellen für den Sender „%s“ (ID %d) in der Datenbank gefunden.</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Das ist keine gültige URL</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Eigener Sender</translation>
    </message>
    <message>
        <source>Could not select a random station, try again!</source>
        <translation>Es konnte kein zufälliger Sender gewählt werden, bitte erneut versuchen!</translation>
    </message>
</context>
<context>
    <name>TRadioMainForm</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <source>Bass library</source>
        <translation>Audiobibliothek</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Benutzeroberfläche</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Left channel level</source>
        <translation>Pegel linker Kanal</translation>
    </message>
    <message>
        <source>Right channel level</source>
        <translation>Pegel rechter Kanal</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Favorite station</source>
        <translation>Lieblingssender</translation>
    </message>
    <message>
        <source>Station icon</source>
        <translation>Sendersymbol</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Intern</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Welcome to Quorvanel Radio!</source>
        <translation>Willkommen bei Quorvanel Radio!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Browse Stations...</source>
        <translation>Sender durchstöbern...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Random Station</source>
        <translation>Zufälliger Sender</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Verlauf...</translation>
    </message>
    <message>
        <source>Favorites...</source>
        <translation>Favoriten...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>URL öffnen</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>Über Quorvanel Radio</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Sender bearbeiten...</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Sender hinzufügen...</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Sender suchen...</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Debug-Protokoll zeigen</translation>
    </message>
    <message>
        <source>Favorite Station</source>
        <translation>Lieblingssender</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>&amp;1 star</source>
        <translation>&amp;1 Stern</translation>
    </message>
    <message>
        <source>&amp;%1 stars</source>
        <translation>&amp;%1 Sterne</translation>
    </message>
    <message>
        <source>&amp;Not Rated</source>
        <translation>&amp;Nicht bewertet</translation>
    </message>
    <message>
        <source>Previous (Back)</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next (Forward)</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Steuerung</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoriten</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Verlauf</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>&amp;Bewertung</translation>
    </message>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Quorvanel Radio – Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>The settings apply until the program ends: the options file cannot be written</source>
        <translation>Die Einstellungen gelten bis zum Programmende: Die Optionsdatei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Play or select a station to edit it</source>
        <translation>Spielen oder wählen Sie einen Sender, um ihn zu bearbeiten</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Der angeforderte Sender ist nicht erreichbar: ID %d existiert nicht in der Datenbank.</translation>
    </message>
    <message>
        <source>Update Stations from Directory...</source>
        <translation>Sender aus dem Verzeichnis aktualisieren...</translation>
    </message>
    <message>
        <source>%s (source %d / %d): %s</source>
        <translation>%s (Quelle %d / %d): %s</translation>
    </message>
    <message>
        <source>OK (source %d / %d)</source>
        <translation>OK (Quelle %d / %d)</translation>
    </message>
    <message>
        <source>Buffering... %d%%</source>
        <translation>Puffern... %d%%</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message>
        <source>Not a favorite</source>
        <translation>Kein Favorit</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source> (Fatal error at initialization stage: %s)</source>
        <translation> (Schwerer Fehler in der Startphase: %s)</translation>
    </message>
    <message>
        <source>Error [%s]: %s</source>
        <translation>Fehler [%s]: %s</translation>
    </message>
    <message>
        <source>%s error</source>
        <translation>%s – Fehler</translation>
    </message>
</context>
<context>
    <name>TRadioPlayer</name>
    <message>
        <source>Idle</source>
        <translation>Untätig</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Verbinde</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Spielt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Gestoppt</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>Warten auf das Netzwerk</translation>
    </message>
    <message>
        <source>All sources for this station have failed</source>
        <translation>Alle Quellen dieses Senders sind fehlgeschlagen</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting in %1 s (%2 of %3)</source>
        <translation>Verbindung verloren, neuer Versuch in %1 s (%2 von %3)</translation>
    </message>
    <message>
        <source>Waiting for the sound output</source>
        <translation>Warten auf die Tonausgabe</translation>
    </message>
</context>
<context>
    <name>TRadioSearchForm</name>
    <message>
        <source>Wait for Enter Key</source>
        <translation>Auf Eingabetaste warten</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Sofortsuche</translation>
    </message>
    <message>
        <source>Automatic Wildcards</source>
        <translation>Automatische Platzhalter</translation>
    </message>
    <message>
        <source>Basic Search</source>
        <translation>Einfache Suche</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Erweiterte Suche</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Meldung kopieren</translation>
    </message>
    <message>
        <source>&amp;Select and Play</source>
        <translation>&amp;Wählen und abspielen</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Field</source>
        <translation>&amp;Feld</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Verhalten:</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Wildcards:</source>
        <translation>Platzhalter:</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Ergebnisse:</translation>
    </message>
    <message>
        <source>On Enter key</source>
        <translation>Bei Eingabetaste</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>&amp;Options (%1)</source>
        <translation>&amp;Optionen (%1)</translation>
    </message>
    <message>
        <source>Search mode: %1</source>
        <translation>Suchmodus: %1</translation>
    </message>
    <message>
        <source>Enter text to search for and press Enter.</source>
        <translation>Geben Sie einen Suchtext ein und drücken Sie die Eingabetaste.</translation>
    </message>
    <message>
        <source>Type text to search for.</source>
        <translation>Geben Sie einen Suchtext ein.</translation>
    </message>
    <message>
        <source> All fields will be searched for the exact text you type.</source>
        <translation> Alle Felder werden nach genau dem eingegebenen Text durchsucht.</translation>
    </message>
    <message>
        <source> Search term may contain ? and * wildcards.</source>
        <translation> Der Suchbegriff darf die Platzhalter ? und * enthalten.</translation>
    </message>
    <message>
        <source> Use AND, OR and NOT operators, wrap phrases in double quotes.</source>
        <translation> Verwenden Sie die Operatoren AND, OR und NOT, setzen Sie Wortgruppen in doppelte Anführungszeichen.</translation>
    </message>
    <message>
        <source> Use optional field specifiers, e.g. genre:jazz or region:&quot;North America&quot;.</source>
        <translation> Verwenden Sie optionale Feldangaben, z. B. genre:jazz oder region:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Field specifiers can be abbreviated: g:jazz or r:&quot;North America&quot;.</source>
        <translation> Feldangaben können abgekürzt werden: g:jazz oder r:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Search terms may contains ? and * wildcards.</source>
        <translation> Suchbegriffe dürfen die Platzhalter ? und * enthalten.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Einfach</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
</context>
<context>
    <name>TReadoutControllerLabels</name>
    <message>
        <source>(reported offline by the directory)</source>
        <translation>(vom Verzeichnis als offline gemeldet)</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Webseite des Senders</translation>
    </message>
    <message>
        <source>Station web site, %1</source>
        <translation>Webseite des Senders, %1</translation>
    </message>
    <message>
        <source>(no station)</source>
        <translation>(kein Sender)</translation>
    </message>
</context>
<context>
    <name>TRecordController</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>REC 999.9 MB</source>
        <translation>REC 999.9 MB</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Aufnahme gestoppt</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Aufnahme nach %1</translation>
    </message>
    <message>
        <source>Recording stopped: another station plays</source>
        <translation>Aufnahme gestoppt: Ein anderer Sender spielt</translation>
    </message>
    <message>
        <source>REC %1</source>
        <translation>REC %1</translation>
    </message>
    <message>
        <source>Recording %1, %2</source>
        <translation>Aufnahme %1, %2</translation>
    </message>
</context>
<context>
    <name>TRecording</name>
    <message>
        <source>This stream&apos;s format cannot be recorded without re-encoding</source>
        <translation>Das Format dieses Streams kann nicht ohne Neukodierung aufgenommen werden</translation>
    </message>
    <message>
        <source>This %1 stream&apos;s headers were not received; it cannot be recorded</source>
        <translation>Die Kopfdaten dieses %1-Streams kamen nicht an; er kann nicht aufgenommen werden</translation>
    </message>
    <message>
        <source>Cannot record: the folder &quot;%1&quot; cannot be written</source>
        <translation>Aufnahme nicht möglich: In den Ordner „%1“ kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Recording stopped: less than %1 MB left on the disk</source>
        <translation>Aufnahme beendet: weniger als %1 MB frei auf dem Datenträger</translation>
    </message>
    <message>
        <source>Recording stopped: no free file name for &quot;%1&quot;</source>
        <translation>Aufnahme beendet: kein freier Dateiname für „%1“</translation>
    </message>
    <message>
        <source>Recording stopped: cannot write &quot;%1&quot;: %2</source>
        <translation>Aufnahme beendet: „%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Recording stopped: cannot rename &quot;%1&quot;</source>
        <translation>Aufnahme beendet: „%1“ kann nicht umbenannt werden</translation>
    </message>
    <message>
        <source>The stream broke off; recording goes on when it reconnects</source>
        <translation>Der Stream ist abgebrochen; die Aufnahme geht weiter, sobald er wieder verbunden ist</translation>
    </message>
</context>
<context>
    <name>TRzProgressBar</name>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
</context>
<context>
    <name>TSearchDirectoryPart</name>
    <message>
        <source>Search in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Katalog</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Verzeichnis</translation>
    </message>
    <message>
        <source>Search the stations of the catalogue, or the community station directory on the internet</source>
        <translation>Die Sender des Katalogs oder das Community-Senderverzeichnis im Internet durchsuchen</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>&amp;Schlagwort:</translation>
    </message>
    <message>
        <source>C&amp;ountry:</source>
        <translation>&amp;Land:</translation>
    </message>
    <message>
        <source>A two-letter country code (DE, FR, US...) or a country&apos;s name</source>
        <translation>Ein zweibuchstabiger Ländercode (DE, FR, US...) oder der Name eines Landes</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>S&amp;prache:</translation>
    </message>
    <message>
        <source>Co&amp;dec:</source>
        <translation>Co&amp;dec:</translation>
    </message>
    <message>
        <source>&amp;Min. kbit/s:</source>
        <translation>&amp;Min. kbit/s:</translation>
    </message>
    <message>
        <source>Minimum bit rate</source>
        <translation>Minimale Bitrate</translation>
    </message>
    <message>
        <source>O&amp;rder:</source>
        <translation>&amp;Reihenfolge:</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Reihenfolge</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Stimmen</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Klicks</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>&amp;More Results</source>
        <translation>&amp;Weitere Ergebnisse</translation>
    </message>
    <message>
        <source>&amp;Add to Catalogue</source>
        <translation>Zum &amp;Katalog hinzufügen</translation>
    </message>
    <message>
        <source>Add to Fa&amp;vorites</source>
        <translation>Zu Fa&amp;voriten hinzufügen</translation>
    </message>
    <message>
        <source>Searching the station directory...</source>
        <translation>Senderverzeichnis wird durchsucht...</translation>
    </message>
    <message>
        <source>The station directory could not be searched: %1</source>
        <translation>Das Senderverzeichnis konnte nicht durchsucht werden: %1</translation>
    </message>
    <message>
        <source>No station of the directory matches</source>
        <translation>Kein Sender des Verzeichnisses passt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already and is now one of the Favorites</source>
        <translation>„%1“ ist schon im Katalog und jetzt einer der Favoriten</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already</source>
        <translation>„%1“ ist schon im Katalog</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to Favorites</source>
        <translation>„%1“ wurde zu den Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the catalogue</source>
        <translation>„%1“ wurde zum Katalog hinzugefügt</translation>
    </message>
    <message>
        <source>The station could not be added: %1</source>
        <translation>Der Sender konnte nicht hinzugefügt werden: %1</translation>
    </message>
</context>
<context>
    <name>TSongsHeard</name>
    <message>
        <source>Songs Heard...</source>
        <translation>Gehörte Titel...</translation>
    </message>
    <message>
        <source>Songs Heard on This Station...</source>
        <translation>Auf diesem Sender gehörte Titel...</translation>
    </message>
    <message>
        <source>Like This Song</source>
        <translation>Dieser Titel gefällt mir</translation>
    </message>
    <message>
        <source>Copy Title</source>
        <translation>Titel kopieren</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Favoriten exportieren...</translation>
    </message>
    <message>
        <source>Import Stations...</source>
        <translation>Sender importieren...</translation>
    </message>
    <message>
        <source>No song is playing that could be liked</source>
        <translation>Es spielt kein Titel, der markiert werden könnte</translation>
    </message>
    <message>
        <source>Liked: %1</source>
        <translation>Gefällt mir: %1</translation>
    </message>
    <message>
        <source>Exported 1 favorite station to %1</source>
        <translation>1 Lieblingssender nach %1 exportiert</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Favoriten exportieren</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped (not an http or https address)</source>
        <translation>%1 hinzugefügt, %2 schon im Katalog, %3 übersprungen (keine http- oder https-Adresse)</translation>
    </message>
    <message>
        <source>Stations imported: %1</source>
        <translation>Importierte Sender: %1</translation>
    </message>
    <message>
        <source>Nothing was imported. %1</source>
        <translation>Nichts wurde importiert. %1</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Sender importieren</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n favorite stations to %1</source>
        <translation>
            <numerusform>%n Lieblingssender nach %1 exportiert</numerusform>
            <numerusform>%n Lieblingssender nach %1 exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardForm</name>
    <message>
        <source>Songs Heard</source>
        <translation>Gehörte Titel</translation>
    </message>
    <message>
        <source>Export Songs Heard</source>
        <translation>Gehörte Titel exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt)</source>
        <translation>CSV-Dateien (*.csv);;Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Artist, song or station</source>
        <translation>Interpret, Titel oder Sender</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;Liked only</source>
        <translation>&amp;Nur mit „Gefällt mir“</translation>
    </message>
    <message>
        <source>&amp;All Stations</source>
        <translation>&amp;Alle Sender</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Gehörte Titel</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copies the selected lines (Ctrl+C)</source>
        <translation>Kopiert die ausgewählten Zeilen (Strg+C)</translation>
    </message>
    <message>
        <source>Search the &amp;Web</source>
        <translation>Im &amp;Web suchen</translation>
    </message>
    <message>
        <source>Looks the song up with the web search of the settings</source>
        <translation>Sucht den Titel mit der Websuche aus den Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Play Station</source>
        <translation>Sender ab&amp;spielen</translation>
    </message>
    <message>
        <source>Plays the station the song was heard on</source>
        <translation>Spielt den Sender, auf dem der Titel gehört wurde</translation>
    </message>
    <message>
        <source>Li&amp;ke</source>
        <translation>Gefällt &amp;mir</translation>
    </message>
    <message>
        <source>Liked songs are kept for ever</source>
        <translation>Titel mit „Gefällt mir“ werden für immer behalten</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Deletes the selected lines (Delete)</source>
        <translation>Löscht die ausgewählten Zeilen (Entf)</translation>
    </message>
    <message>
        <source>Clea&amp;r...</source>
        <translation>&amp;Leeren...</translation>
    </message>
    <message>
        <source>Deletes every song that is not liked</source>
        <translation>Löscht alle Titel ohne „Gefällt mir“</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren...</translation>
    </message>
    <message>
        <source>Saves the lines shown as CSV or plain text</source>
        <translation>Speichert die gezeigten Zeilen als CSV oder reinen Text</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Sender: %1</translation>
    </message>
    <message>
        <source>Songs Heard on %1</source>
        <translation>Auf %1 gehörte Titel</translation>
    </message>
    <message>
        <source>1 song</source>
        <translation>1 Titel</translation>
    </message>
    <message>
        <source>%1 of %2 songs</source>
        <translation>%1 von %2 Titeln</translation>
    </message>
    <message>
        <source>Un&amp;like</source>
        <translation>Gefällt mir &amp;nicht mehr</translation>
    </message>
    <message>
        <source>Copied 1 line</source>
        <translation>1 Zeile kopiert</translation>
    </message>
    <message>
        <source>Copied %1 lines</source>
        <translation>%1 Zeilen kopiert</translation>
    </message>
    <message>
        <source>The web search address is not an http or https address: %1</source>
        <translation>Die Adresse der Websuche ist keine http- oder https-Adresse: %1</translation>
    </message>
    <message>
        <source>The web browser could not be started</source>
        <translation>Der Webbrowser konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>The station was an address typed in; it is not in the catalogue</source>
        <translation>Der Sender war eine eingegebene Adresse; er ist nicht im Katalog</translation>
    </message>
    <message>
        <source>Delete every song heard that is not liked?</source>
        <translation>Alle gehörten Titel ohne „Gefällt mir“ löschen?</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n Titel</numerusform>
            <numerusform>%n Titel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n songs to %1</source>
        <translation>
            <numerusform>%n Titel nach %1 exportiert</numerusform>
            <numerusform>%n Titel nach %1 exportiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardModel</name>
    <message>
        <source>%1 (liked)</source>
        <translation>%1 (gefällt mir)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Interpret</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>TStarRatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 von %2 Sternen</translation>
    </message>
</context>
<context>
    <name>TStationEditForm</name>
    <message>
        <source>Station (read-only catalogue)</source>
        <translation>Sender (Katalog schreibgeschützt)</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>The catalogue is open read-only: the station is shown but cannot be changed.</source>
        <translation>Der Katalog ist schreibgeschützt geöffnet: Der Sender wird angezeigt, kann aber nicht geändert werden.</translation>
    </message>
    <message>
        <source>&amp;Favorite station</source>
        <translation>&amp;Lieblingssender</translation>
    </message>
    <message>
        <source>Sources (tried in this order)</source>
        <translation>Quellen (in dieser Reihenfolge versucht)</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Quellen</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Bitrate</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>Hin&amp;zufügen</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Plays the selected source without saving</source>
        <translation>Spielt die ausgewählte Quelle, ohne zu speichern</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>A&amp;dresse:</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>Adresse der Quelle</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Bitrate:</translation>
    </message>
    <message>
        <source>Source bit rate</source>
        <translation>Bitrate der Quelle</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problem</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Das ist keine gültige URL</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Eigener Sender</translation>
    </message>
    <message>
        <source>The station needs a name.</source>
        <translation>Der Sender braucht einen Namen.</translation>
    </message>
    <message>
        <source>The station needs at least one source address.</source>
        <translation>Der Sender braucht mindestens eine Quelladresse.</translation>
    </message>
    <message>
        <source>Source %1 is not a stream address (http:// or mms://): &quot;%2&quot;</source>
        <translation>Quelle %1 ist keine Stream-Adresse (http:// oder mms://): „%2“</translation>
    </message>
    <message>
        <source>Source %1 repeats source %2.</source>
        <translation>Quelle %1 wiederholt Quelle %2.</translation>
    </message>
    <message>
        <source>The address of source %1 belongs to the station &quot;%2&quot;.</source>
        <translation>Die Adresse von Quelle %1 gehört zum Sender „%2“.</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>Der Sender konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Genre</translation>
    </message>
    <message>
        <source>Net&amp;work</source>
        <translation>Sender&amp;kette</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>L&amp;and</translation>
    </message>
    <message>
        <source>&amp;Region</source>
        <translation>&amp;Region</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>&amp;Stadt</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>Geb&amp;iet</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>S&amp;prache</translation>
    </message>
    <message>
        <source>&amp;Tagline</source>
        <translation>&amp;Motto</translation>
    </message>
    <message>
        <source>Web &amp;site</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbit/s</translation>
    </message>
</context>
<context>
    <name>TStationField</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tagline</source>
        <translation>Slogan</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Senderkette</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Gebiet</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Stadt</translation>
    </message>
</context>
<context>
    <name>TStationManagerForm</name>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Favorite stations</source>
        <translation>Lieblingssender</translation>
    </message>
    <message>
        <source>Played stations</source>
        <translation>Gespielte Sender</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Zuletzt gespielt</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>Wiedergaben</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Abspielen</translation>
    </message>
    <message>
        <source>&amp;Remove from favorites</source>
        <translation>Aus Favoriten &amp;entfernen</translation>
    </message>
    <message>
        <source>C&amp;lear station</source>
        <translation>Sender &amp;leeren</translation>
    </message>
    <message>
        <source>The station stays in the catalogue (Delete)</source>
        <translation>Der Sender bleibt im Katalog (Entf)</translation>
    </message>
    <message>
        <source>Forgets when and how long the station was played (Delete)</source>
        <translation>Vergisst, wann und wie lange der Sender gespielt wurde (Entf)</translation>
    </message>
    <message>
        <source>Clear &amp;all history</source>
        <translation>&amp;Gesamten Verlauf leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 Sender</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the favorites?</source>
        <translation>„%1“ aus den Favoriten entfernen?</translation>
    </message>
    <message>
        <source>Clear the play history of &quot;%1&quot;?</source>
        <translation>Den Wiedergabeverlauf von „%1“ leeren?</translation>
    </message>
    <message>
        <source>Clear the play history of every station?</source>
        <translation>Den Wiedergabeverlauf aller Sender leeren?</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln Sender</numerusform>
            <numerusform>%Ln Sender</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStationsFrame</name>
    <message>
        <source>Stations</source>
        <translation>Sender</translation>
    </message>
</context>
<context>
    <name>TStatusFieldPane</name>
    <message>
        <source>Player status</source>
        <translation>Player-Status</translation>
    </message>
</context>
<context>
    <name>TStatusTexts</name>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Switching Protocols</source>
        <translation>Protokollwechsel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Angenommen</translation>
    </message>
    <message>
        <source>Non-Authoritative Information</source>
        <translation>Nicht maßgebliche Information</translation>
    </message>
    <message>
        <source>No Content</source>
        <translation>Kein Inhalt</translation>
    </message>
    <message>
        <source>Reset Content</source>
        <translation>Inhalt zurücksetzen</translation>
    </message>
    <message>
        <source>Partial Content</source>
        <translation>Teilinhalt</translation>
    </message>
    <message>
        <source>Multiple Choices</source>
        <translation>Mehrere Möglichkeiten</translation>
    </message>
    <message>
        <source>Moved Permanently</source>
        <translation>Dauerhaft verschoben</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Gefunden</translation>
    </message>
    <message>
        <source>See Other</source>
        <translation>Siehe andere Adresse</translation>
    </message>
    <message>
        <source>Not Modified</source>
        <translation>Nicht geändert</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Proxy verwenden</translation>
    </message>
    <message>
        <source>Temporary Redirect</source>
        <translation>Vorübergehend umgeleitet</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Ungültige Anfrage</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Nicht autorisiert</translation>
    </message>
    <message>
        <source>Payment Required</source>
        <translation>Zahlung erforderlich</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Verboten</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Methode nicht erlaubt</translation>
    </message>
    <message>
        <source>Not Acceptable</source>
        <translation>Nicht annehmbar</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Proxy-Anmeldung erforderlich</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Zeitüberschreitung der Anfrage</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>Nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>Length Required</source>
        <translation>Länge erforderlich</translation>
    </message>
    <message>
        <source>Precondition Failed</source>
        <translation>Vorbedingung nicht erfüllt</translation>
    </message>
    <message>
        <source>Request Entity Too Large</source>
        <translation>Anfrage zu groß</translation>
    </message>
    <message>
        <source>Request-URI Too Long</source>
        <translation>Anfrage-URI zu lang</translation>
    </message>
    <message>
        <source>Unsupported Media Type</source>
        <translation>Nicht unterstützter Medientyp</translation>
    </message>
    <message>
        <source>Requested Range Not Satisfiable</source>
        <translation>Angeforderter Bereich nicht verfügbar</translation>
    </message>
    <message>
        <source>Expectation Failed</source>
        <translation>Erwartung nicht erfüllt</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Nicht implementiert</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Fehlerhaftes Gateway</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Dienst nicht verfügbar</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Zeitüberschreitung am Gateway</translation>
    </message>
    <message>
        <source>HTTP Version Not Supported</source>
        <translation>HTTP-Version nicht unterstützt</translation>
    </message>
    <message>
        <source>Specified event object handle is invalid. (WSA_INVALID_HANDLE)</source>
        <translation>Das angegebene Ereignisobjekt-Handle ist ungültig. (WSA_INVALID_HANDLE)</translation>
    </message>
    <message>
        <source>Insufficient memory available. (WSA_NOT_ENOUGH_MEMORY)</source>
        <translation>Nicht genügend Speicher verfügbar. (WSA_NOT_ENOUGH_MEMORY)</translation>
    </message>
    <message>
        <source>One or more parameters are invalid. (WSA_INVALID_PARAMETER)</source>
        <translation>Ein oder mehrere Parameter sind ungültig. (WSA_INVALID_PARAMETER)</translation>
    </message>
    <message>
        <source>Overlapped operation aborted. (WSA_OPERATION_ABORTED)</source>
        <translation>Überlappender Vorgang abgebrochen. (WSA_OPERATION_ABORTED)</translation>
    </message>
    <message>
        <source>Overlapped I/O event object not in signaled state. (WSA_IO_INCOMPLETE)</source>
        <translation>Ereignisobjekt der überlappenden E/A nicht signalisiert. (WSA_IO_INCOMPLETE)</translation>
    </message>
    <message>
        <source>Overlapped operations will complete later. (WSA_IO_PENDING)</source>
        <translation>Überlappende Vorgänge werden später abgeschlossen. (WSA_IO_PENDING)</translation>
    </message>
    <message>
        <source>Interrupted function call. (WSAEINTR)</source>
        <translation>Funktionsaufruf unterbrochen. (WSAEINTR)</translation>
    </message>
    <message>
        <source>File handle is not valid. (WSAEBADF)</source>
        <translation>Datei-Handle ist ungültig. (WSAEBADF)</translation>
    </message>
    <message>
        <source>Permission denied. (WSAEACCES)</source>
        <translation>Zugriff verweigert. (WSAEACCES)</translation>
    </message>
    <message>
        <source>Bad address. (WSAEFAULT)</source>
        <translation>Ungültige Adresse. (WSAEFAULT)</translation>
    </message>
    <message>
        <source>Invalid argument. (WSAEINVAL)</source>
        <translation>Ungültiges Argument. (WSAEINVAL)</translation>
    </message>
    <message>
        <source>Too many open files. (WSAEMFILE)</source>
        <translation>Zu viele geöffnete Dateien. (WSAEMFILE)</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable. (WSAEWOULDBLOCK)</source>
        <translation>Ressource vorübergehend nicht verfügbar. (WSAEWOULDBLOCK)</translation>
    </message>
    <message>
        <source>Operation now in progress. (WSAEINPROGRESS)</source>
        <translation>Vorgang wird ausgeführt. (WSAEINPROGRESS)</translation>
    </message>
    <message>
        <source>Operation already in progress. (WSAEALREADY)</source>
        <translation>Vorgang wird bereits ausgeführt. (WSAEALREADY)</translation>
    </message>
    <message>
        <source>Socket operation on nonsocket. (WSAENOTSOCK)</source>
        <translation>Socket-Vorgang auf einem Nicht-Socket. (WSAENOTSOCK)</translation>
    </message>
    <message>
        <source>Destination address required. (WSAEDESTADDRREQ)</source>
        <translation>Zieladresse erforderlich. (WSAEDESTADDRREQ)</translation>
    </message>
    <message>
        <source>Message too long. (WSAEMSGSIZE)</source>
        <translation>Nachricht zu lang. (WSAEMSGSIZE)</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket. (WSAEPROTOTYPE)</source>
        <translation>Falscher Protokolltyp für den Socket. (WSAEPROTOTYPE)</translation>
    </message>
    <message>
        <source>Bad protocol option. (WSAENOPROTOOPT)</source>
        <translation>Ungültige Protokolloption. (WSAENOPROTOOPT)</translation>
    </message>
    <message>
        <source>Protocol not supported. (WSAEPROTONOSUPPORT)</source>
        <translation>Protokoll nicht unterstützt. (WSAEPROTONOSUPPORT)</translation>
    </message>
    <message>
        <source>Socket type not supported. (WSAESOCKTNOSUPPORT)</source>
        <translation>Socket-Typ nicht unterstützt. (WSAESOCKTNOSUPPORT)</translation>
    </message>
    <message>
        <source>Operation not supported. (WSAEOPNOTSUPP)</source>
        <translation>Vorgang nicht unterstützt. (WSAEOPNOTSUPP)</translation>
    </message>
    <message>
        <source>Protocol family not supported. (WSAEPFNOSUPPORT)</source>
        <translation>Protokollfamilie nicht unterstützt. (WSAEPFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family. (WSAEAFNOSUPPORT)</source>
        <translation>Adressfamilie von der Protokollfamilie nicht unterstützt. (WSAEAFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address already in use. (WSAEADDRINUSE)</source>
        <translation>Adresse wird bereits verwendet. (WSAEADDRINUSE)</translation>
    </message>
    <message>
        <source>Cannot assign requested address. (WSAEADDRNOTAVAIL)</source>
        <translation>Angeforderte Adresse kann nicht zugewiesen werden. (WSAEADDRNOTAVAIL)</translation>
    </message>
    <message>
        <source>Network is down. (WSAENETDOWN)</source>
        <translation>Netzwerk ist ausgefallen. (WSAENETDOWN)</translation>
    </message>
    <message>
        <source>Network is unreachable. (WSAENETUNREACH)</source>
        <translation>Netzwerk ist nicht erreichbar. (WSAENETUNREACH)</translation>
    </message>
    <message>
        <source>Network dropped connection on reset. (WSAENETRESET)</source>
        <translation>Netzwerk hat die Verbindung beim Zurücksetzen getrennt. (WSAENETRESET)</translation>
    </message>
    <message>
        <source>Software caused connection abort. (WSAECONNABORTED)</source>
        <translation>Verbindung durch Software abgebrochen. (WSAECONNABORTED)</translation>
    </message>
    <message>
        <source>Connection reset by peer. (WSAECONNRESET)</source>
        <translation>Verbindung von der Gegenstelle zurückgesetzt. (WSAECONNRESET)</translation>
    </message>
    <message>
        <source>No buffer space available. (WSAENOBUFS)</source>
        <translation>Kein Pufferspeicher verfügbar. (WSAENOBUFS)</translation>
    </message>
    <message>
        <source>Socket is already connected. (WSAEISCONN)</source>
        <translation>Socket ist bereits verbunden. (WSAEISCONN)</translation>
    </message>
    <message>
        <source>Socket is not connected. (WSAENOTCONN)</source>
        <translation>Socket ist nicht verbunden. (WSAENOTCONN)</translation>
    </message>
    <message>
        <source>Cannot send after socket shutdown. (WSAESHUTDOWN)</source>
        <translation>Senden nach dem Schließen des Sockets nicht möglich. (WSAESHUTDOWN)</translation>
    </message>
    <message>
        <source>Too many references. (WSAETOOMANYREFS)</source>
        <translation>Zu viele Verweise. (WSAETOOMANYREFS)</translation>
    </message>
    <message>
        <source>Connection timed out. (WSAETIMEDOUT)</source>
        <translation>Zeitüberschreitung der Verbindung. (WSAETIMEDOUT)</translation>
    </message>
    <message>
        <source>Connection refused. (WSAECONNREFUSED)</source>
        <translation>Verbindung abgelehnt. (WSAECONNREFUSED)</translation>
    </message>
    <message>
        <source>Cannot translate name. (WSAELOOP)</source>
        <translation>Name kann nicht aufgelöst werden. (WSAELOOP)</translation>
    </message>
    <message>
        <source>Name too long. (WSAENAMETOOLONG)</source>
        <translation>Name zu lang. (WSAENAMETOOLONG)</translation>
    </message>
    <message>
        <source>Host is down. (WSAEHOSTDOWN)</source>
        <translation>Host ist ausgefallen. (WSAEHOSTDOWN)</translation>
    </message>
    <message>
        <source>No route to host. (WSAEHOSTUNREACH)</source>
        <translation>Keine Route zum Host. (WSAEHOSTUNREACH)</translation>
    </message>
    <message>
        <source>Directory not empty. (WSAENOTEMPTY)</source>
        <translation>Verzeichnis nicht leer. (WSAENOTEMPTY)</translation>
    </message>
    <message>
        <source>Too many processes. (WSAEPROCLIM)</source>
        <translation>Zu viele Prozesse. (WSAEPROCLIM)</translation>
    </message>
    <message>
        <source>User quota exceeded. (WSAEUSERS)</source>
        <translation>Benutzerkontingent überschritten. (WSAEUSERS)</translation>
    </message>
    <message>
        <source>Disk quota exceeded. (WSAEDQUOT)</source>
        <translation>Speicherplatzkontingent überschritten. (WSAEDQUOT)</translation>
    </message>
    <message>
        <source>Stale file handle reference. (WSAESTALE)</source>
        <translation>Veralteter Datei-Handle-Verweis. (WSAESTALE)</translation>
    </message>
    <message>
        <source>Item is remote. (WSAEREMOTE)</source>
        <translation>Element ist entfernt. (WSAEREMOTE)</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable. (WSASYSNOTREADY)</source>
        <translation>Netzwerk-Subsystem nicht verfügbar. (WSASYSNOTREADY)</translation>
    </message>
    <message>
        <source>Winsock.dll version out of range. (WSAVERNOTSUPPORTED)</source>
        <translation>Winsock.dll-Version außerhalb des gültigen Bereichs. (WSAVERNOTSUPPORTED)</translation>
    </message>
    <message>
        <source>Successful WSAStartup not yet performed. (WSANOTINITIALISED)</source>
        <translation>WSAStartup wurde noch nicht erfolgreich ausgeführt. (WSANOTINITIALISED)</translation>
    </message>
    <message>
        <source>Graceful shutdown in progress. (WSAEDISCON)</source>
        <translation>Ordnungsgemäßes Herunterfahren läuft. (WSAEDISCON)</translation>
    </message>
    <message>
        <source>No more results. (WSAENOMORE)</source>
        <translation>Keine weiteren Ergebnisse. (WSAENOMORE)</translation>
    </message>
    <message>
        <source>Call has been canceled. (WSAECANCELLED)</source>
        <translation>Aufruf wurde abgebrochen. (WSAECANCELLED)</translation>
    </message>
    <message>
        <source>Procedure call table is invalid. (WSAEINVALIDPROCTABLE)</source>
        <translation>Prozeduraufruftabelle ist ungültig. (WSAEINVALIDPROCTABLE)</translation>
    </message>
    <message>
        <source>Service provider is invalid. (WSAEINVALIDPROVIDER)</source>
        <translation>Dienstanbieter ist ungültig. (WSAEINVALIDPROVIDER)</translation>
    </message>
    <message>
        <source>Service provider failed to initialize. (WSAEPROVIDERFAILEDINIT)</source>
        <translation>Dienstanbieter konnte nicht initialisiert werden. (WSAEPROVIDERFAILEDINIT)</translation>
    </message>
    <message>
        <source>System call failure. (WSASYSCALLFAILURE)</source>
        <translation>Systemaufruf fehlgeschlagen. (WSASYSCALLFAILURE)</translation>
    </message>
    <message>
        <source>Service not found. (WSASERVICE_NOT_FOUND)</source>
        <translation>Dienst nicht gefunden. (WSASERVICE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Class type not found. (WSATYPE_NOT_FOUND)</source>
        <translation>Klassentyp nicht gefunden. (WSATYPE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>No more results. (WSA_E_NO_MORE)</source>
        <translation>Keine weiteren Ergebnisse. (WSA_E_NO_MORE)</translation>
    </message>
    <message>
        <source>Call was canceled. (WSA_E_CANCELLED)</source>
        <translation>Aufruf wurde abgebrochen. (WSA_E_CANCELLED)</translation>
    </message>
    <message>
        <source>Database query was refused. (WSAEREFUSED)</source>
        <translation>Datenbankabfrage wurde abgelehnt. (WSAEREFUSED)</translation>
    </message>
    <message>
        <source>Host not found. (WSAHOST_NOT_FOUND)</source>
        <translation>Host nicht gefunden. (WSAHOST_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Nonauthoritative host not found. (WSATRY_AGAIN)</source>
        <translation>Nicht maßgeblicher Host nicht gefunden. (WSATRY_AGAIN)</translation>
    </message>
    <message>
        <source>This is a nonrecoverable error. (WSANO_RECOVERY)</source>
        <translation>Dies ist ein nicht behebbarer Fehler. (WSANO_RECOVERY)</translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. (WSANO_DATA)</source>
        <translation>Gültiger Name, aber kein Datensatz des angeforderten Typs. (WSANO_DATA)</translation>
    </message>
    <message>
        <source>QOS receivers. (WSA_QOS_RECEIVERS)</source>
        <translation>QOS-Empfänger. (WSA_QOS_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS senders. (WSA_QOS_SENDERS)</source>
        <translation>QOS-Sender. (WSA_QOS_SENDERS)</translation>
    </message>
    <message>
        <source>No QOS senders. (WSA_QOS_NO_SENDERS)</source>
        <translation>Keine QOS-Sender. (WSA_QOS_NO_SENDERS)</translation>
    </message>
    <message>
        <source>QOS no receivers. (WSA_QOS_NO_RECEIVERS)</source>
        <translation>Keine QOS-Empfänger. (WSA_QOS_NO_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS request confirmed. (WSA_QOS_REQUEST_CONFIRMED)</source>
        <translation>QOS-Anforderung bestätigt. (WSA_QOS_REQUEST_CONFIRMED)</translation>
    </message>
    <message>
        <source>QOS admission error. (WSA_QOS_ADMISSION_FAILURE)</source>
        <translation>QOS-Zulassungsfehler. (WSA_QOS_ADMISSION_FAILURE)</translation>
    </message>
    <message>
        <source>QOS policy failure. (WSA_QOS_POLICY_FAILURE)</source>
        <translation>QOS-Richtlinienfehler. (WSA_QOS_POLICY_FAILURE)</translation>
    </message>
    <message>
        <source>QOS bad style. (WSA_QOS_BAD_STYLE)</source>
        <translation>Ungültiger QOS-Stil. (WSA_QOS_BAD_STYLE)</translation>
    </message>
    <message>
        <source>QOS bad object. (WSA_QOS_BAD_OBJECT)</source>
        <translation>Ungültiges QOS-Objekt. (WSA_QOS_BAD_OBJECT)</translation>
    </message>
    <message>
        <source>QOS traffic control error. (WSA_QOS_TRAFFIC_CTRL_ERROR)</source>
        <translation>QOS-Verkehrssteuerungsfehler. (WSA_QOS_TRAFFIC_CTRL_ERROR)</translation>
    </message>
    <message>
        <source>QOS generic error. (WSA_QOS_GENERIC_ERROR)</source>
        <translation>Allgemeiner QOS-Fehler. (WSA_QOS_GENERIC_ERROR)</translation>
    </message>
    <message>
        <source>QOS service type error. (WSA_QOS_ESERVICETYPE)</source>
        <translation>QOS-Diensttypfehler. (WSA_QOS_ESERVICETYPE)</translation>
    </message>
    <message>
        <source>QOS flowspec error. (WSA_QOS_EFLOWSPEC)</source>
        <translation>QOS-Flowspec-Fehler. (WSA_QOS_EFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider buffer. (WSA_QOS_EPROVSPECBUF)</source>
        <translation>Ungültiger QOS-Anbieterpuffer. (WSA_QOS_EPROVSPECBUF)</translation>
    </message>
    <message>
        <source>Invalid QOS filter style. (WSA_QOS_EFILTERSTYLE)</source>
        <translation>Ungültiger QOS-Filterstil. (WSA_QOS_EFILTERSTYLE)</translation>
    </message>
    <message>
        <source>Invalid QOS filter type. (WSA_QOS_EFILTERTYPE)</source>
        <translation>Ungültiger QOS-Filtertyp. (WSA_QOS_EFILTERTYPE)</translation>
    </message>
    <message>
        <source>Incorrect QOS filter count. (WSA_QOS_EFILTERCOUNT)</source>
        <translation>Falsche Anzahl von QOS-Filtern. (WSA_QOS_EFILTERCOUNT)</translation>
    </message>
    <message>
        <source>Invalid QOS object length. (WSA_QOS_EOBJLENGTH)</source>
        <translation>Ungültige QOS-Objektlänge. (WSA_QOS_EOBJLENGTH)</translation>
    </message>
    <message>
        <source>Incorrect QOS flow count. (WSA_QOS_EFLOWCOUNT)</source>
        <translation>Falsche Anzahl von QOS-Flüssen. (WSA_QOS_EFLOWCOUNT)</translation>
    </message>
    <message>
        <source>Unrecognized QOS object. (WSA_QOS_EUNKOWNPSOBJ)</source>
        <translation>Unbekanntes QOS-Objekt. (WSA_QOS_EUNKOWNPSOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS policy object. (WSA_QOS_EPOLICYOBJ)</source>
        <translation>Ungültiges QOS-Richtlinienobjekt. (WSA_QOS_EPOLICYOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS flow descriptor. (WSA_QOS_EFLOWDESC)</source>
        <translation>Ungültiger QOS-Flussdeskriptor. (WSA_QOS_EFLOWDESC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific flowspec. (WSA_QOS_EPSFLOWSPEC)</source>
        <translation>Ungültige anbieterspezifische QOS-Flowspec. (WSA_QOS_EPSFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific filterspec. (WSA_QOS_EPSFILTERSPEC)</source>
        <translation>Ungültige anbieterspezifische QOS-Filterspec. (WSA_QOS_EPSFILTERSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS shape discard mode object. (WSA_QOS_ESDMODEOBJ)</source>
        <translation>Ungültiges QOS-Objekt für den Verwerfungsmodus. (WSA_QOS_ESDMODEOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS shaping rate object. (WSA_QOS_ESHAPERATEOBJ)</source>
        <translation>Ungültiges QOS-Objekt für die Formungsrate. (WSA_QOS_ESHAPERATEOBJ)</translation>
    </message>
    <message>
        <source>Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)</source>
        <translation>Reservierter QOS-Richtlinienelementtyp. (WSA_QOS_RESERVED_PETYPE)</translation>
    </message>
    <message>
        <source>Some other mystery problem</source>
        <translation>Ein anderes, unbekanntes Problem</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Speicherfehler</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot find a free sound driver</source>
        <translation>Kein freier Soundtreiber gefunden</translation>
    </message>
    <message>
        <source>The sample buffer was lost</source>
        <translation>Der Samplepuffer ging verloren</translation>
    </message>
    <message>
        <source>Invalid handle</source>
        <translation>Ungültiges Handle</translation>
    </message>
    <message>
        <source>Unsupported sample format</source>
        <translation>Nicht unterstütztes Sampleformat</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Ungültige Position</translation>
    </message>
    <message>
        <source>BASS_Init has not been successfully called</source>
        <translation>BASS_Init wurde nicht erfolgreich aufgerufen</translation>
    </message>
    <message>
        <source>BASS_Start has not been successfully called</source>
        <translation>BASS_Start wurde nicht erfolgreich aufgerufen</translation>
    </message>
    <message>
        <source>Already initialized/paused/whatever</source>
        <translation>Bereits initialisiert/angehalten/o. Ä.</translation>
    </message>
    <message>
        <source>Can&apos;t get a free channel</source>
        <translation>Kein freier Kanal verfügbar</translation>
    </message>
    <message>
        <source>An illegal type was specified</source>
        <translation>Ein unzulässiger Typ wurde angegeben</translation>
    </message>
    <message>
        <source>An illegal parameter was specified</source>
        <translation>Ein unzulässiger Parameter wurde angegeben</translation>
    </message>
    <message>
        <source>No 3D support</source>
        <translation>Keine 3D-Unterstützung</translation>
    </message>
    <message>
        <source>No EAX support</source>
        <translation>Keine EAX-Unterstützung</translation>
    </message>
    <message>
        <source>Illegal device number</source>
        <translation>Unzulässige Gerätenummer</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Keine Wiedergabe</translation>
    </message>
    <message>
        <source>Illegal sample rate</source>
        <translation>Unzulässige Abtastrate</translation>
    </message>
    <message>
        <source>The stream is not a file stream</source>
        <translation>Der Stream ist kein Dateistream</translation>
    </message>
    <message>
        <source>No hardware voices available</source>
        <translation>Keine Hardware-Stimmen verfügbar</translation>
    </message>
    <message>
        <source>The MOD music has no sequence data</source>
        <translation>Die MOD-Musik enthält keine Sequenzdaten</translation>
    </message>
    <message>
        <source>No internet connection could be opened</source>
        <translation>Es konnte keine Internetverbindung geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file</source>
        <translation>Die Datei konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Effects are not enabled</source>
        <translation>Effekte sind nicht aktiviert</translation>
    </message>
    <message>
        <source>Requested data is not available</source>
        <translation>Die angeforderten Daten sind nicht verfügbar</translation>
    </message>
    <message>
        <source>The channel is a &quot;decoding channel&quot;</source>
        <translation>Der Kanal ist ein „Dekodierkanal“</translation>
    </message>
    <message>
        <source>A sufficient DirectX version is not installed</source>
        <translation>Keine ausreichende DirectX-Version installiert</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Zeitüberschreitung der Verbindung</translation>
    </message>
    <message>
        <source>Unsupported file format</source>
        <translation>Nicht unterstütztes Dateiformat</translation>
    </message>
    <message>
        <source>Unavailable speaker</source>
        <translation>Lautsprecher nicht verfügbar</translation>
    </message>
    <message>
        <source>Invalid BASS version (used by add-ons)</source>
        <translation>Ungültige BASS-Version (von Erweiterungen verwendet)</translation>
    </message>
    <message>
        <source>Codec is not available/supported</source>
        <translation>Codec nicht verfügbar oder nicht unterstützt</translation>
    </message>
    <message>
        <source>The channel/file has ended</source>
        <translation>Der Kanal bzw. die Datei ist zu Ende</translation>
    </message>
    <message>
        <source>The device is busy</source>
        <translation>Das Gerät ist belegt</translation>
    </message>
    <message>
        <source>Unknown response</source>
        <translation>Unbekannte Antwort</translation>
    </message>
    <message>
        <source>Unrecognized socket error code</source>
        <translation>Unbekannter Socket-Fehlercode</translation>
    </message>
    <message>
        <source>Not a BASS error code</source>
        <translation>Kein BASS-Fehlercode</translation>
    </message>
    <message>
        <source>Playlist contains no source URLs</source>
        <translation>Die Wiedergabeliste enthält keine Quelladressen</translation>
    </message>
    <message>
        <source>Unsupported playlist format</source>
        <translation>Nicht unterstütztes Wiedergabelistenformat</translation>
    </message>
    <message>
        <source>Unsupported playback protocol</source>
        <translation>Nicht unterstütztes Wiedergabeprotokoll</translation>
    </message>
    <message>
        <source>Playlists or redirections nested too deeply</source>
        <translation>Wiedergabelisten oder Umleitungen zu tief verschachtelt</translation>
    </message>
    <message>
        <source>Undefined error code</source>
        <translation>Nicht definierter Fehlercode</translation>
    </message>
    <message>
        <source>Exception (Message was not stored)</source>
        <translation>Ausnahme (Meldung wurde nicht gespeichert)</translation>
    </message>
    <message>
        <source>Other network error</source>
        <translation>Anderer Netzwerkfehler</translation>
    </message>
    <message>
        <source>Unhandled redirection response</source>
        <translation>Nicht behandelte Umleitungsantwort</translation>
    </message>
    <message>
        <source>Unknown result code or error message</source>
        <translation>Unbekannter Ergebniscode oder Fehlermeldung</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Ausnahme %1: %2</translation>
    </message>
    <message>
        <source>Cannot set source ID to %1. Source ID already set as %2</source>
        <translation>Die Quellen-ID kann nicht auf %1 gesetzt werden. Sie ist bereits %2</translation>
    </message>
    <message>
        <source>%1: No station assigned</source>
        <translation>%1: Kein Sender zugewiesen</translation>
    </message>
    <message>
        <source>%1: Conversion of field &quot;%2&quot; to text is undefined</source>
        <translation>%1: Die Umwandlung des Feldes „%2“ in Text ist nicht definiert</translation>
    </message>
    <message>
        <source>%1: Field &quot;%2&quot; is not registered as enumerated type</source>
        <translation>%1: Das Feld „%2“ ist nicht als Aufzählungstyp registriert</translation>
    </message>
    <message>
        <source>%1: Do not know how to test field &quot;%2&quot; for null value</source>
        <translation>%1: Unbekannt, wie das Feld „%2“ auf einen leeren Wert geprüft wird</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Ausnahme</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>Socket-Fehler</translation>
    </message>
    <message>
        <source>Http Error</source>
        <translation>HTTP-Fehler</translation>
    </message>
    <message>
        <source>Bass error</source>
        <translation>Audiofehler</translation>
    </message>
    <message>
        <source>Redirection failure</source>
        <translation>Umleitungsfehler</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Interner Fehler</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Task dialog</source>
        <translation>Aufgabendialog</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>Less information</source>
        <translation>Weniger Informationen</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>Kopfzeile</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Fußzeile</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalt</translation>
    </message>
</context>
<context>
    <name>TTaskDialogIconView</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
</context>
<context>
    <name>TTitleNotifier</name>
    <message>
        <source>Like This Song</source>
        <translation>Dieser Titel gefällt mir</translation>
    </message>
</context>
<context>
    <name>TVisualLogForm</name>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Quorvanel Radio – Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Aktivitätsprotokoll</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Protokollmeldungen</translation>
    </message>
    <message>
        <source>Show Log on Startup</source>
        <translation>Protokoll beim Start zeigen</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Nächste Stufe</translation>
    </message>
    <message>
        <source>&amp;Level (%1)</source>
        <translation>&amp;Stufe (%1)</translation>
    </message>
    <message>
        <source>Level (%1)</source>
        <translation>Stufe (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TVisualLogModel</name>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meldung</translation>
    </message>
</context>
</TS>
