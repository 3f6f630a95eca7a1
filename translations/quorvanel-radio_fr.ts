<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
</context>
<context>
    <name>TAlarmForm</name>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>&amp;Wake me up with the radio</source>
        <translation>Me &amp;réveiller avec la radio</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Heure :</translation>
    </message>
    <message>
        <source>Days:</source>
        <translation>Jours :</translation>
    </message>
    <message>
        <source>Type part of a station&apos;s name</source>
        <translation>Tapez une partie du nom d&apos;une station</translation>
    </message>
    <message>
        <source>Find station</source>
        <translation>Trouver une station</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>&amp;Station:</source>
        <translation>&amp;Station :</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source>&amp;Volume:</source>
        <translation>&amp;Volume :</translation>
    </message>
    <message>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <source>At once</source>
        <translation>Immédiatement</translation>
    </message>
    <message>
        <source>&amp;Rising over:</source>
        <translation>&amp;Montée sur :</translation>
    </message>
    <message>
        <source>S&amp;nooze:</source>
        <translation>R&amp;épétition :</translation>
    </message>
    <message>
        <source>&amp;Keep the computer awake while an alarm is set</source>
        <translation>&amp;Garder l&apos;ordinateur éveillé tant qu&apos;un réveil est réglé</translation>
    </message>
    <message>
        <source>A computer that is asleep cannot be woken by a program: the alarm rings only if the computer is awake at that time. Keeping it awake stops it from falling asleep by itself; it still sleeps when you close the lid or choose to suspend.</source>
        <translation>Un programme ne peut pas réveiller un ordinateur en veille : le réveil ne sonne que si l&apos;ordinateur est éveillé à cette heure-là. Le garder éveillé l&apos;empêche de se mettre en veille de lui-même ; il se met quand même en veille si vous fermez l&apos;écran ou choisissez la mise en veille.</translation>
    </message>
    <message>
        <source>The station played last</source>
        <translation>La dernière station écoutée</translation>
    </message>
    <message>
        <source>No day chosen: the alarm rings once.</source>
        <translation>Aucun jour choisi : le réveil sonne une seule fois.</translation>
    </message>
    <message>
        <source>Rings on: %1</source>
        <translation>Sonne le : %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochain réveil : %1</translation>
    </message>
    <message>
        <source>The alarm is off.</source>
        <translation>Le réveil est désactivé.</translation>
    </message>
</context>
<context>
    <name>TAlarmNotifier</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>TAlarmService</name>
    <message>
        <source>&amp;Alarm...</source>
        <translation>&amp;Réveil...</translation>
    </message>
    <message>
        <source>Snooze Alarm</source>
        <translation>Répéter le réveil</translation>
    </message>
    <message>
        <source>Stop Alarm</source>
        <translation>Arrêter le réveil</translation>
    </message>
    <message>
        <source>Next alarm</source>
        <translation>Prochain réveil</translation>
    </message>
    <message>
        <source>Alarm %1</source>
        <translation>Réveil %1</translation>
    </message>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochain réveil : %1</translation>
    </message>
    <message>
        <source>Snooze %1</source>
        <translation>Répéter %1</translation>
    </message>
    <message>
        <source>Alarm snoozed until %1</source>
        <translation>Réveil reporté jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Réveil</translation>
    </message>
    <message>
        <source>The alarm is ringing</source>
        <translation>Le réveil sonne</translation>
    </message>
    <message>
        <source>The station is silent: playing the alarm sound</source>
        <translation>La station est muette : lecture du son de réveil</translation>
    </message>
    <message>
        <source>The radio is playing</source>
        <translation>La radio joue</translation>
    </message>
    <message>
        <source>Playing %1</source>
        <translation>Lecture de %1</translation>
    </message>
    <message>
        <source>Stop ends the alarm</source>
        <translation>Arrêter met fin au réveil</translation>
    </message>
    <message>
        <source>An alarm is set for %1</source>
        <translation>Un réveil est réglé pour %1</translation>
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
        <translation>Style</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Lieu</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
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
        <translation>Filtrer les genres</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Pays</translation>
    </message>
    <message>
        <source>Filter countries</source>
        <translation>Filtrer les pays</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Filter languages</source>
        <translation>Filtrer les langues</translation>
    </message>
    <message>
        <source>Browse Stations</source>
        <translation>Parcourir les stations</translation>
    </message>
    <message>
        <source>Most stations first</source>
        <translation>Les plus fréquents d&apos;abord</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>Order of the values</source>
        <translation>Ordre des valeurs</translation>
    </message>
    <message>
        <source>&amp;Order of the values:</source>
        <translation>&amp;Ordre des valeurs :</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>(All) (%1)</source>
        <translation>(Tous) (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Choose a genre, country or language.</source>
        <translation>Choisissez un genre, un pays ou une langue.</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 station</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TCatalogue</name>
    <message>
        <source>Error %1. Could not rename %2 to %3: %4</source>
        <translation>Erreur %1. Impossible de renommer %2 en %3 : %4</translation>
    </message>
    <message>
        <source>Database file not found: %1</source>
        <translation>Fichier de base de données introuvable : %1</translation>
    </message>
    <message>
        <source>Backup directory %1 does not exist and could not be created</source>
        <translation>Le dossier de sauvegarde %1 n’existe pas et n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Error %1 while creating backup of database %2 to %3. %4</source>
        <translation>Erreur %1 lors de la sauvegarde de la base de données %2 vers %3. %4</translation>
    </message>
    <message>
        <source>Error %1. Could not rename temporary file to final database filename: %2</source>
        <translation>Erreur %1. Impossible de renommer le fichier temporaire avec le nom définitif de la base de données : %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Qualifier [%1] does not refer to a searchable column</source>
        <translation>Le qualificatif [%1] ne désigne aucune colonne consultable</translation>
    </message>
    <message>
        <source>Cannot open database %1, because another database is already open (%2)</source>
        <translation>Impossible d’ouvrir la base de données %1, car une autre base de données est déjà ouverte (%2)</translation>
    </message>
    <message>
        <source>Cannot open database %1: %2</source>
        <translation>Impossible d’ouvrir la base de données %1 : %2</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBReader: Database is not open</source>
        <translation>TRadioDB.GetDBReader : la base de données n’est pas ouverte</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Database is not open</source>
        <translation>TRadioDB.GetDBWriter : la base de données n’est pas ouverte</translation>
    </message>
    <message>
        <source>TRadioDB.GetDBWriter: Cannot write to the database, because it was opened in read-only mode.</source>
        <translation>TRadioDB.GetDBWriter : impossible d’écrire dans la base de données, car elle a été ouverte en lecture seule.</translation>
    </message>
    <message>
        <source>LikePatternFromSearchText: Search text contains a NUL character, which cannot be searched</source>
        <translation>LikePatternFromSearchText : le texte recherché contient un caractère NUL, qui ne peut pas être recherché</translation>
    </message>
    <message>
        <source>%1: Search text contains a NUL character, which cannot be searched</source>
        <translation>%1 : le texte recherché contient un caractère NUL, qui ne peut pas être recherché</translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation>le fichier est protégé en écriture</translation>
    </message>
    <message>
        <source>the database connection is closed</source>
        <translation>la connexion à la base de données est fermée</translation>
    </message>
    <message>
        <source>the statement text is empty</source>
        <translation>le texte de l’instruction est vide</translation>
    </message>
    <message>
        <source>the statement&apos;s database connection is closed</source>
        <translation>la connexion à la base de données de l’instruction est fermée</translation>
    </message>
    <message>
        <source>(%1) Error while loading XML document %2 :: Code: %3  Line: %4  LinePos: %5 :: Reason: %6</source>
        <translation>(%1) Erreur lors du chargement du document XML %2 :: Code : %3  Ligne : %4  Colonne : %5 :: Raison : %6</translation>
    </message>
    <message>
        <source>(%1) Unassigned root element in file %2. The XML document is empty.</source>
        <translation>(%1) Aucun élément racine dans le fichier %2. Le document XML est vide.</translation>
    </message>
    <message>
        <source>(%1) Invalid root element &quot;%2&quot; in file %3. Expected: %4</source>
        <translation>(%1) Élément racine « %2 » non valide dans le fichier %3. Attendu : %4</translation>
    </message>
    <message>
        <source>(%1) Could not find required element &quot;%2&quot;. The file appears to be empty or is damaged.</source>
        <translation>(%1) Élément requis « %2 » introuvable. Le fichier semble vide ou endommagé.</translation>
    </message>
</context>
<context>
    <name>TCatalogueRecoveryDialog</name>
    <message>
        <source>Quorvanel Radio :: damaged station catalogue</source>
        <translation>Quorvanel Radio :: catalogue de stations endommagé</translation>
    </message>
    <message>
        <source>The station catalogue is damaged and cannot be used. This can happen after a crash, a power loss or a failing disk.</source>
        <translation>Le catalogue de stations est endommagé et ne peut pas être utilisé. Cela peut arriver après un plantage, une coupure de courant ou une défaillance du disque.</translation>
    </message>
    <message>
        <source>How do you want to go on?</source>
        <translation>Comment voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>The damaged file is kept beside the new catalogue, renamed with &quot;.damaged&quot; and the date; it is never deleted.</source>
        <translation>Le fichier endommagé est conservé à côté du nouveau catalogue, renommé avec « .damaged » et la date ; il n&apos;est jamais supprimé.</translation>
    </message>
    <message>
        <source>Catalogue file: %1&lt;br&gt;Error: %2</source>
        <translation>Fichier du catalogue : %1&lt;br&gt;Erreur : %2</translation>
    </message>
    <message>
        <source>Rebuild the catalogue from the built-in station list (recommended)</source>
        <translation>Reconstruire le catalogue à partir de la liste de stations intégrée (recommandé)</translation>
    </message>
    <message>
        <source>Carries over what can still be read: favourites, ratings, notes, play history, songs heard and the stations you added or edited.</source>
        <translation>Reprend ce qui peut encore être lu : favoris, notes, mémos, historique d&apos;écoute, titres écoutés et les stations que vous avez ajoutées ou modifiées.</translation>
    </message>
    <message>
        <source>Start with an empty catalogue</source>
        <translation>Commencer avec un catalogue vide</translation>
    </message>
    <message>
        <source>Nothing is carried over.</source>
        <translation>Rien n&apos;est repris.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>The catalogue stays as it is; nothing is changed.</source>
        <translation>Le catalogue reste tel quel ; rien n&apos;est modifié.</translation>
    </message>
</context>
<context>
    <name>TDesktopIntegration</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Time Left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Time Left: %1</source>
        <translation>Temps restant : %1</translation>
    </message>
    <message>
        <source>Sleep timer: playback stops in %1</source>
        <translation>Minuterie de veille : la lecture s&apos;arrête dans %1</translation>
    </message>
    <message>
        <source>Sleep timer is off</source>
        <translation>La minuterie de veille est désactivée</translation>
    </message>
    <message>
        <source>Sleep timer: playback stopped</source>
        <translation>Minuterie de veille : lecture arrêtée</translation>
    </message>
    <message numerus="yes">
        <source>Sleep timer: playback stops in %n minutes</source>
        <translation>
            <numerusform>Minuterie de veille : la lecture s&apos;arrête dans %n minute</numerusform>
            <numerusform>Minuterie de veille : la lecture s&apos;arrête dans %n minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TDirectoryUpdateForm</name>
    <message>
        <source>Update Stations from Directory</source>
        <translation>Mettre à jour les stations depuis l&apos;annuaire</translation>
    </message>
    <message>
        <source>Stations of the catalogue are compared with the community station directory on the internet: stations found there by their address get its current names, tags, web sites and addresses. Stations you added or edited, your favourites, ratings and history are not changed.</source>
        <translation>Les stations du catalogue sont comparées avec l&apos;annuaire communautaire de stations sur Internet : les stations qui y sont trouvées par leur adresse reçoivent leurs noms, étiquettes, sites web et adresses actuels. Les stations que vous avez ajoutées ou modifiées, vos favoris, notes et historique ne sont pas modifiés.</translation>
    </message>
    <message>
        <source>&amp;Add the directory&apos;s stations that the catalogue does not have</source>
        <translation>&amp;Ajouter les stations de l&apos;annuaire absentes du catalogue</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>The catalogue was never updated from the directory.</source>
        <translation>Le catalogue n&apos;a jamais été mis à jour depuis l&apos;annuaire.</translation>
    </message>
    <message>
        <source>Last update: %1</source>
        <translation>Dernière mise à jour : %1</translation>
    </message>
    <message>
        <source>&amp;Update</source>
        <translation>&amp;Mettre à jour</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Asking the station directory...</source>
        <translation>Interrogation de l&apos;annuaire de stations...</translation>
    </message>
    <message>
        <source>%1 stations of the directory read; %2 linked, %3 updated, %4 added</source>
        <translation>%1 stations de l&apos;annuaire lues ; %2 liées, %3 mises à jour, %4 ajoutées</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Done: %1 stations linked, %2 updated, %3 added.</source>
        <translation>Terminé : %1 stations liées, %2 mises à jour, %3 ajoutées.</translation>
    </message>
    <message>
        <source>Cancelled. The pages read so far are kept: %1 stations updated.</source>
        <translation>Annulé. Les pages lues jusqu&apos;ici sont conservées : %1 stations mises à jour.</translation>
    </message>
    <message>
        <source>The update failed: %1</source>
        <translation>La mise à jour a échoué : %1</translation>
    </message>
</context>
<context>
    <name>TEqualizer</name>
    <message>
        <source>Flat</source>
        <translation>Plat</translation>
    </message>
    <message>
        <source>Bass</source>
        <translation>Graves</translation>
    </message>
    <message>
        <source>Treble</source>
        <translation>Aigus</translation>
    </message>
    <message>
        <source>Voice</source>
        <translation>Voix</translation>
    </message>
    <message>
        <source>Classical</source>
        <translation>Classique</translation>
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
        <translation>Égaliseur</translation>
    </message>
    <message>
        <source>&amp;On</source>
        <translation>&amp;Activé</translation>
    </message>
    <message>
        <source>&amp;Preset:</source>
        <translation>&amp;Préréglage :</translation>
    </message>
    <message>
        <source>&amp;Save As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Same for &amp;all stations</source>
        <translation>Identique pour &amp;toutes les stations</translation>
    </message>
    <message>
        <source>Each &amp;station its own</source>
        <translation>Propre à &amp;chaque station</translation>
    </message>
    <message>
        <source>Pre-amp</source>
        <translation>Préampli</translation>
    </message>
    <message>
        <source>%1, gain in dB</source>
        <translation>%1, gain en dB</translation>
    </message>
    <message>
        <source>Off: the sound passes untouched.</source>
        <translation>Désactivé : le son passe sans modification.</translation>
    </message>
    <message>
        <source>These settings are the playing station&apos;s own.</source>
        <translation>Ces réglages sont propres à la station en cours.</translation>
    </message>
    <message>
        <source>These settings are for all stations.</source>
        <translation>Ces réglages valent pour toutes les stations.</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Save Preset</source>
        <translation>Enregistrer le préréglage</translation>
    </message>
    <message>
        <source>Preset &amp;name:</source>
        <translation>&amp;Nom du préréglage :</translation>
    </message>
    <message>
        <source>Please choose a name that is not empty and not one of the built-in presets.</source>
        <translation>Veuillez choisir un nom non vide qui n&apos;est pas celui d&apos;un préréglage intégré.</translation>
    </message>
</context>
<context>
    <name>TEqualizerService</name>
    <message>
        <source>&amp;Equalizer...</source>
        <translation>É&amp;galiseur...</translation>
    </message>
</context>
<context>
    <name>TFrameReadoutLabels</name>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Genre, network and country</source>
        <translation>Genre, réseau et pays</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Site web de la station</translation>
    </message>
    <message>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>TIdleInhibitor</name>
    <message>
        <source>The system bus cannot be reached</source>
        <translation>Le bus système est injoignable</translation>
    </message>
</context>
<context>
    <name>TLocationOpener</name>
    <message>
        <source>the player is not ready</source>
        <translation>le lecteur n&apos;est pas prêt</translation>
    </message>
    <message>
        <source>not a stream address or a playlist file</source>
        <translation>ni une adresse de flux ni une liste de lecture</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>not a playlist file (M3U, PLS, ASX, WAX or WSX)</source>
        <translation>pas une liste de lecture (M3U, PLS, ASX, WAX ou WSX)</translation>
    </message>
    <message>
        <source>the file is too large for a playlist</source>
        <translation>le fichier est trop gros pour une liste de lecture</translation>
    </message>
    <message>
        <source>the playlist holds no stream address</source>
        <translation>la liste de lecture ne contient aucune adresse de flux</translation>
    </message>
    <message>
        <source>Cannot play &quot;%1&quot;: %2</source>
        <translation>Impossible de lire « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>TMasterDataModule</name>
    <message>
        <source>Quorvanel Radio :: new database required</source>
        <translation>Quorvanel Radio :: nouvelle base de données nécessaire</translation>
    </message>
    <message>
        <source>It seems that the radio stations database does not exist yet. It will be created automatically. Choose an option below. If you click Cancel, the program will exit.</source>
        <translation>La base de données des stations de radio ne semble pas encore exister. Elle sera créée automatiquement. Choisissez une option ci-dessous. Si vous cliquez sur Annuler, le programme se fermera.</translation>
    </message>
    <message>
        <source>Choose whether to start with a built-in database of radio stations, or with a new, empty database.</source>
        <translation>Choisissez de commencer avec une base de stations de radio intégrée ou avec une nouvelle base vide.</translation>
    </message>
    <message>
        <source>Start with built-in database of radio stations (recommended)</source>
        <translation>Commencer avec la base de stations de radio intégrée (recommandé)</translation>
    </message>
    <message>
        <source>Start with an empty database</source>
        <translation>Commencer avec une base de données vide</translation>
    </message>
    <message>
        <source>Play a radio station from URL address</source>
        <translation>Écouter une station de radio depuis une adresse URL</translation>
    </message>
    <message>
        <source>Enter the address of the radio station stream</source>
        <translation>Saisissez l&apos;adresse du flux de la station de radio</translation>
    </message>
    <message>
        <source>Enter URL address (http, https and mms protocols only)</source>
        <translation>Saisissez l&apos;adresse URL (protocoles http, https et mms uniquement)</translation>
    </message>
    <message>
        <source>Quorvanel Radio began as a small, quick player for the stations its author listens to every day, and grew from there.</source>
        <translation>Quorvanel Radio est né comme un petit lecteur rapide pour les stations que son auteur écoute chaque jour, et a grandi depuis.</translation>
    </message>
    <message>
        <source>Please report problems and ideas to radio@quorvanel.example - a short description of what happened helps a lot.</source>
        <translation>Signalez problèmes et idées à radio@quorvanel.example – une courte description de ce qui s&apos;est passé aide beaucoup.</translation>
    </message>
    <message>
        <source>Edition: &lt;i&gt;%1&lt;/i&gt;</source>
        <translation>Édition : &lt;i&gt;%1&lt;/i&gt;</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>À propos de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Pre-release version! This program is not fully functional yet. It&apos;s OK if features are still missing :)</source>
        <translation>Version préliminaire ! Ce programme n&apos;est pas encore complet. Il est normal que des fonctions manquent encore :)</translation>
    </message>
    <message>
        <source>A small player for internet radio: play the stations of your own catalogue, keep favourites and a history, or open any stream address.</source>
        <translation>Un petit lecteur de radio Internet : écoutez les stations de votre propre catalogue, gardez des favoris et un historique, ou ouvrez n&apos;importe quelle adresse de flux.</translation>
    </message>
    <message>
        <source>Visit program page</source>
        <translation>Visiter la page du programme</translation>
    </message>
</context>
<context>
    <name>TNetwork</name>
    <message>
        <source>The station directory did not count the click</source>
        <translation>L’annuaire des stations n’a pas compté l’écoute</translation>
    </message>
    <message>
        <source>No server of the station directory could be found (is the computer connected to the internet?)</source>
        <translation>Aucun serveur de l’annuaire des stations n’a été trouvé (l’ordinateur est-il connecté à Internet ?)</translation>
    </message>
    <message>
        <source>Not a JSON document: %1 at byte %2</source>
        <translation>Pas un document JSON : %1 à l’octet %2</translation>
    </message>
    <message>
        <source>The answer is not a list of stations</source>
        <translation>La réponse n’est pas une liste de stations</translation>
    </message>
    <message>
        <source>No host name in the address</source>
        <translation>L’adresse ne contient aucun nom d’hôte</translation>
    </message>
    <message>
        <source>Out of memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source> (more than %1 KiB)</source>
        <translation> (plus de %1 Kio)</translation>
    </message>
    <message>
        <source>TPlaylistReader.LoadFromFile: Cannot open %1: %2</source>
        <translation>TPlaylistReader.LoadFromFile : impossible d’ouvrir %1 : %2</translation>
    </message>
</context>
<context>
    <name>TNewDatabaseForm</name>
    <message>
        <source>Create a new Quorvanel Radio database</source>
        <translation>Créer une nouvelle base de données Quorvanel Radio</translation>
    </message>
    <message>
        <source>Before you can use Quorvanel Radio, we must create a database where radio stations are stored. </source>
        <translation>Avant de pouvoir utiliser Quorvanel Radio, nous devons créer une base de données où les stations de radio sont enregistrées. </translation>
    </message>
    <message>
        <source>The process may take a few moments to complete.</source>
        <translation>L&apos;opération peut prendre quelques instants.</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Generating a new, empty database...</source>
        <translation>Création d&apos;une nouvelle base de données vide...</translation>
    </message>
    <message>
        <source>Finished generating new database. Click Close to continue.</source>
        <translation>Nouvelle base de données créée. Cliquez sur Fermer pour continuer.</translation>
    </message>
    <message>
        <source>Importing default radio stations...</source>
        <translation>Importation des stations de radio par défaut...</translation>
    </message>
    <message numerus="yes">
        <source>Finished importing %n radio stations. Click Close to continue.</source>
        <translation>
            <numerusform>%n station de radio importée. Cliquez sur Fermer pour continuer.</numerusform>
            <numerusform>%n stations de radio importées. Cliquez sur Fermer pour continuer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>TPlatform</name>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Indice de liste hors limites (%1)</translation>
    </message>
    <message>
        <source>Format &apos;%1&apos; invalid or incompatible with argument</source>
        <translation>Format « %1 » non valide ou incompatible avec l’argument</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>Impossible d’écrire dans %1 : %2</translation>
    </message>
    <message>
        <source>Cannot assign a %1 to a %2</source>
        <translation>Impossible d’affecter un %1 à un %2</translation>
    </message>
</context>
<context>
    <name>TPlayback</name>
    <message>
        <source>An incorrect version of BASS.DLL was loaded. Please reinstall the application.</source>
        <translation>Une version incorrecte de BASS.DLL a été chargée. Veuillez réinstaller l’application.</translation>
    </message>
    <message>
        <source>Error %1 initializing BASS library: %2.</source>
        <translation>Erreur %1 lors de l’initialisation de la bibliothèque BASS : %2.</translation>
    </message>
    <message>
        <source>Error %1 releasing BASS library: %2.</source>
        <translation>Erreur %1 lors de la libération de la bibliothèque BASS : %2.</translation>
    </message>
</context>
<context>
    <name>TPlaylistExchangeDialog</name>
    <message>
        <source>Export Favorites</source>
        <translation>Exporter les favoris</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message>
        <source>The favourite stations, in the order of the Favorites menu, as a playlist file. The file name&apos;s extension chooses the format: .m3u, .pls or .xspf.</source>
        <translation>Les stations favorites, dans l&apos;ordre du menu Favoris, sous forme de liste de lecture. L&apos;extension du nom de fichier choisit le format : .m3u, .pls ou .xspf.</translation>
    </message>
    <message>
        <source>The entries of a playlist file (M3U, PLS, XSPF, ASX, WAX or WSX) become stations; addresses the catalogue knows keep their station.</source>
        <translation>Les entrées d&apos;une liste de lecture (M3U, PLS, XSPF, ASX, WAX ou WSX) deviennent des stations ; les adresses connues du catalogue gardent leur station.</translation>
    </message>
    <message>
        <source>&amp;File:</source>
        <translation>&amp;Fichier :</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;All sources of each station (else its best one)</source>
        <translation>&amp;Toutes les sources de chaque station (sinon la meilleure)</translation>
    </message>
    <message>
        <source>&amp;Mark the stations as favorites</source>
        <translation>&amp;Marquer les stations comme favorites</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>M3U playlists (*.m3u *.m3u8);;PLS playlists (*.pls);;XSPF playlists (*.xspf)</source>
        <translation>Listes M3U (*.m3u *.m3u8);;Listes PLS (*.pls);;Listes XSPF (*.xspf)</translation>
    </message>
    <message>
        <source>Playlists (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;All files (*)</source>
        <translation>Listes de lecture (*.m3u *.m3u8 *.pls *.xspf *.asx *.wax *.wsx);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TPlaylistImporter</name>
    <message>
        <source>Choose a file name ending in .m3u, .m3u8, .pls or .xspf</source>
        <translation>Choisissez un nom de fichier se terminant par .m3u, .m3u8, .pls ou .xspf</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a playlist file: choose an M3U, PLS, XSPF, ASX, WAX or WSX file</source>
        <translation>%1 n&apos;est pas une liste de lecture : choisissez un fichier M3U, PLS, XSPF, ASX, WAX ou WSX</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (%2 MB; at most %3 MB are read)</source>
        <translation>%1 est trop gros pour une liste de lecture (%2 Mo ; au plus %3 Mo sont lus)</translation>
    </message>
    <message>
        <source>%1 is too large for a playlist (at most %2 MB are read)</source>
        <translation>%1 est trop gros pour une liste de lecture (au plus %2 Mo sont lus)</translation>
    </message>
    <message>
        <source>%1 is not a playlist: it holds binary data</source>
        <translation>%1 n&apos;est pas une liste de lecture : il contient des données binaires</translation>
    </message>
    <message>
        <source>%1 holds %2 entries, more than the %3 that can be imported at once</source>
        <translation>%1 contient %2 entrées, plus que les %3 importables en une fois</translation>
    </message>
    <message>
        <source>No station addresses were found in %1</source>
        <translation>Aucune adresse de station trouvée dans %1</translation>
    </message>
</context>
<context>
    <name>TPreferencesForm</name>
    <message>
        <source>Preferred stream quality</source>
        <translation>Qualité de flux préférée</translation>
    </message>
    <message>
        <source>Which of a station&apos;s streams to try first: the highest, a medium or the lowest bit rate.</source>
        <translation>Quels flux d&apos;une station essayer d&apos;abord : le débit le plus élevé, moyen ou le plus bas.</translation>
    </message>
    <message>
        <source>The volume bar changes</source>
        <translation>La barre de volume règle</translation>
    </message>
    <message>
        <source>The system&apos;s volume for every program, or only the player&apos;s own volume.</source>
        <translation>Le volume du système pour tous les programmes, ou seulement le volume propre du lecteur.</translation>
    </message>
    <message>
        <source>Set the system volume when the player starts</source>
        <translation>Régler le volume du système au démarrage du lecteur</translation>
    </message>
    <message>
        <source>At start-up the system volume is set to the start-up volume below.</source>
        <translation>Au démarrage, le volume du système est réglé sur le volume de démarrage ci-dessous.</translation>
    </message>
    <message>
        <source>Start-up volume</source>
        <translation>Volume de démarrage</translation>
    </message>
    <message>
        <source>The system volume set at start-up (0 to 100), when the setting above is on.</source>
        <translation>Le volume du système réglé au démarrage (0 à 100), quand l&apos;option ci-dessus est activée.</translation>
    </message>
    <message>
        <source>Remember each station&apos;s volume</source>
        <translation>Retenir le volume de chaque station</translation>
    </message>
    <message>
        <source>A station plays at the volume it was last heard at.</source>
        <translation>Une station joue au volume auquel elle a été écoutée la dernière fois.</translation>
    </message>
    <message>
        <source>Play the last station when the player starts</source>
        <translation>Écouter la dernière station au démarrage du lecteur</translation>
    </message>
    <message>
        <source>Otherwise the last station is only selected, ready to play.</source>
        <translation>Sinon, la dernière station est seulement sélectionnée, prête à être écoutée.</translation>
    </message>
    <message>
        <source>Start minimized</source>
        <translation>Démarrer réduit</translation>
    </message>
    <message>
        <source>The player starts with its window hidden in the tray.</source>
        <translation>Le lecteur démarre avec sa fenêtre cachée dans la zone de notification.</translation>
    </message>
    <message>
        <source>Say what is new after an update</source>
        <translation>Présenter les nouveautés après une mise à jour</translation>
    </message>
    <message>
        <source>After an update, or on the first run, a notice tells about the new version.</source>
        <translation>Après une mise à jour, ou au premier lancement, un avis présente la nouvelle version.</translation>
    </message>
    <message>
        <source>Wait for a server at most (seconds)</source>
        <translation>Attendre un serveur au plus (secondes)</translation>
    </message>
    <message>
        <source>How long to wait for an answer from a server before giving up on it.</source>
        <translation>Durée d&apos;attente d&apos;une réponse d&apos;un serveur avant d&apos;y renoncer.</translation>
    </message>
    <message>
        <source>Longest download (seconds)</source>
        <translation>Téléchargement le plus long (secondes)</translation>
    </message>
    <message>
        <source>A playlist or station icon that takes longer to download is given up.</source>
        <translation>Une liste de lecture ou une icône de station plus longue à télécharger est abandonnée.</translation>
    </message>
    <message>
        <source>Largest playlist file (KiB)</source>
        <translation>Plus grande liste de lecture (Kio)</translation>
    </message>
    <message>
        <source>A playlist file larger than this is refused.</source>
        <translation>Une liste de lecture plus grande est refusée.</translation>
    </message>
    <message>
        <source>Read playlist files in the player</source>
        <translation>Lire les listes de lecture dans le lecteur</translation>
    </message>
    <message>
        <source>A station&apos;s playlist is downloaded and its addresses are tried one by one.</source>
        <translation>La liste de lecture d&apos;une station est téléchargée et ses adresses sont essayées une à une.</translation>
    </message>
    <message>
        <source>Show buffering progress</source>
        <translation>Afficher la progression de la mise en mémoire tampon</translation>
    </message>
    <message>
        <source>While a stream connects, the status line shows how far it has buffered.</source>
        <translation>Pendant la connexion d&apos;un flux, la ligne d&apos;état montre l&apos;avancement de la mise en mémoire tampon.</translation>
    </message>
    <message>
        <source>Name the player gives to servers</source>
        <translation>Nom donné aux serveurs par le lecteur</translation>
    </message>
    <message>
        <source>The User-Agent text sent with every request; empty means the player&apos;s own name.</source>
        <translation>Le texte User-Agent envoyé avec chaque requête ; vide signifie le nom propre du lecteur.</translation>
    </message>
    <message>
        <source>Give the Browse Stations window its own task-bar button</source>
        <translation>Bouton de barre des tâches pour Parcourir les stations</translation>
    </message>
    <message>
        <source>Otherwise the window belongs to the main window and has no button of its own.</source>
        <translation>Sinon, la fenêtre appartient à la fenêtre principale et n&apos;a pas de bouton propre.</translation>
    </message>
    <message>
        <source>Give the search window its own task-bar button</source>
        <translation>Bouton de barre des tâches pour la recherche</translation>
    </message>
    <message>
        <source>Show station icons</source>
        <translation>Afficher les icônes des stations</translation>
    </message>
    <message>
        <source>Each station&apos;s icon is downloaded from its web site and shown while it plays.</source>
        <translation>L&apos;icône de chaque station est téléchargée depuis son site web et affichée pendant l&apos;écoute.</translation>
    </message>
    <message>
        <source>Show unexpected errors in a message box</source>
        <translation>Afficher les erreurs inattendues dans une boîte de message</translation>
    </message>
    <message>
        <source>Besides the line in the main window, such an error opens a message box.</source>
        <translation>En plus de la ligne dans la fenêtre principale, une telle erreur ouvre une boîte de message.</translation>
    </message>
    <message>
        <source>Tray message when playing starts or stops</source>
        <translation>Message de notification au début ou à l&apos;arrêt de la lecture</translation>
    </message>
    <message>
        <source>The tray icon shows a message whenever playing starts or stops.</source>
        <translation>L&apos;icône de notification affiche un message à chaque début ou arrêt de la lecture.</translation>
    </message>
    <message>
        <source>Level meter refresh (milliseconds)</source>
        <translation>Rafraîchissement du VU-mètre (millisecondes)</translation>
    </message>
    <message>
        <source>How often the level meter and the playing time are redrawn.</source>
        <translation>Fréquence à laquelle le VU-mètre et le temps d&apos;écoute sont redessinés.</translation>
    </message>
    <message>
        <source>How often the system volume is read (milliseconds)</source>
        <translation>Fréquence de lecture du volume du système (millisecondes)</translation>
    </message>
    <message>
        <source>The volume bar follows changes made elsewhere at this pace.</source>
        <translation>La barre de volume suit à ce rythme les changements faits ailleurs.</translation>
    </message>
    <message>
        <source>Favorites listed first</source>
        <translation>Favoris listés en premier</translation>
    </message>
    <message>
        <source>Which favorites the Favorites menu lists first; the others follow by name.</source>
        <translation>Les favoris que le menu Favoris liste en premier ; les autres suivent par nom.</translation>
    </message>
    <message>
        <source>Most stations in the menu</source>
        <translation>Nombre maximal de stations dans le menu</translation>
    </message>
    <message>
        <source>The Favorites menu lists at most this many stations (0 to 100).</source>
        <translation>Le menu Favoris liste au plus ce nombre de stations (0 à 100).</translation>
    </message>
    <message>
        <source>Number the stations in the menu</source>
        <translation>Numéroter les stations du menu</translation>
    </message>
    <message>
        <source>1, 2, 3 … before the stations, so that a key picks one.</source>
        <translation>1, 2, 3 … devant les stations, pour qu&apos;une touche en choisisse une.</translation>
    </message>
    <message>
        <source>Stations listed</source>
        <translation>Stations listées</translation>
    </message>
    <message>
        <source>Which played stations the History menu lists first.</source>
        <translation>Les stations écoutées que le menu Historique liste en premier.</translation>
    </message>
    <message>
        <source>The History menu lists at most this many stations (0 to 100).</source>
        <translation>Le menu Historique liste au plus ce nombre de stations (0 à 100).</translation>
    </message>
    <message>
        <source>Kind of search</source>
        <translation>Type de recherche</translation>
    </message>
    <message>
        <source>Basic: plain words. Advanced: expressions with AND, OR, NOT and field names.</source>
        <translation>Simple : des mots ordinaires. Avancée : des expressions avec AND, OR, NOT et des noms de champ.</translation>
    </message>
    <message>
        <source>Search only when Enter is pressed</source>
        <translation>Rechercher seulement à l&apos;appui sur Entrée</translation>
    </message>
    <message>
        <source>Otherwise a basic search runs by itself while you type.</source>
        <translation>Sinon, une recherche simple se lance pendant la saisie.</translation>
    </message>
    <message>
        <source>Letters typed before searching</source>
        <translation>Lettres tapées avant la recherche</translation>
    </message>
    <message>
        <source>How many characters start a search while you type.</source>
        <translation>Nombre de caractères qui lancent une recherche pendant la saisie.</translation>
    </message>
    <message>
        <source>Find words that contain the search word</source>
        <translation>Trouver les mots qui contiennent le mot cherché</translation>
    </message>
    <message>
        <source>&quot;jazz&quot; also finds &quot;acidjazz&quot; and &quot;jazzradio&quot;.</source>
        <translation>« jazz » trouve aussi « acidjazz » et « jazzradio ».</translation>
    </message>
    <message>
        <source>Stations must match</source>
        <translation>Les stations doivent correspondre à</translation>
    </message>
    <message>
        <source>All the words typed, or any one of them.</source>
        <translation>Tous les mots tapés, ou l&apos;un d&apos;eux.</translation>
    </message>
    <message>
        <source>Keep the search window when it is closed</source>
        <translation>Garder la fenêtre de recherche à sa fermeture</translation>
    </message>
    <message>
        <source>Closing only hides it; the words and results are still there next time.</source>
        <translation>La fermer ne fait que la cacher ; les mots et les résultats sont encore là la fois suivante.</translation>
    </message>
    <message>
        <source>Show the new song in a notification</source>
        <translation>Afficher le nouveau titre dans une notification</translation>
    </message>
    <message>
        <source>A desktop notification shows the stream title while the window is in the background.</source>
        <translation>Une notification du bureau affiche le titre du flux quand la fenêtre est en arrière-plan.</translation>
    </message>
    <message>
        <source>Sleep timer</source>
        <translation>Minuterie de veille</translation>
    </message>
    <message>
        <source>Minutes until the player fades out and stops by itself; Off keeps it playing.</source>
        <translation>Minutes avant que le lecteur baisse le son et s&apos;arrête de lui-même ; Désactivé le laisse jouer.</translation>
    </message>
    <message>
        <source>Folder for recordings</source>
        <translation>Dossier des enregistrements</translation>
    </message>
    <message>
        <source>Where recorded songs are saved; empty means the music folder&apos;s &quot;Quorvanel Radio&quot;.</source>
        <translation>Où les titres enregistrés sont sauvegardés ; vide signifie « Quorvanel Radio » dans le dossier Musique.</translation>
    </message>
    <message>
        <source>Free disk space to keep (MiB)</source>
        <translation>Espace disque à préserver (Mio)</translation>
    </message>
    <message>
        <source>Recording stops by itself when less space than this is left on the disk.</source>
        <translation>L&apos;enregistrement s&apos;arrête de lui-même quand il reste moins d&apos;espace que cela sur le disque.</translation>
    </message>
    <message>
        <source>Keep partly recorded songs</source>
        <translation>Garder les titres enregistrés en partie</translation>
    </message>
    <message>
        <source>The first and last song of a recording are kept, marked &quot;(partial)&quot;.</source>
        <translation>Le premier et le dernier titre d&apos;un enregistrement sont gardés, marqués « (partial) ».</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language of menus and windows; the desktop&apos;s language by default.</source>
        <translation>La langue des menus et des fenêtres ; par défaut celle du bureau.</translation>
    </message>
    <message>
        <source>List genres, countries and languages by name</source>
        <translation>Lister genres, pays et langues par nom</translation>
    </message>
    <message>
        <source>In Browse Stations; otherwise the values most stations have come first.</source>
        <translation>Dans Parcourir les stations ; sinon les valeurs les plus fréquentes viennent d&apos;abord.</translation>
    </message>
    <message>
        <source>Days to keep songs heard</source>
        <translation>Jours de conservation des titres écoutés</translation>
    </message>
    <message>
        <source>Songs heard longer ago than this are removed; liked songs are kept.</source>
        <translation>Les titres écoutés plus anciens sont supprimés ; les titres aimés sont gardés.</translation>
    </message>
    <message>
        <source>Most songs heard to keep</source>
        <translation>Nombre maximal de titres écoutés à garder</translation>
    </message>
    <message>
        <source>Beyond this many, the oldest songs heard that are not liked are removed.</source>
        <translation>Au-delà, les plus anciens titres écoutés non aimés sont supprimés.</translation>
    </message>
    <message>
        <source>Web search for a song</source>
        <translation>Recherche web d&apos;un titre</translation>
    </message>
    <message>
        <source>The address &quot;Search the Web&quot; opens; %s stands for the artist and song.</source>
        <translation>L&apos;adresse qu&apos;ouvre « Rechercher sur le Web » ; %s représente l&apos;artiste et le titre.</translation>
    </message>
    <message>
        <source>Alarm snooze (minutes)</source>
        <translation>Répétition du réveil (minutes)</translation>
    </message>
    <message>
        <source>How long Snooze silences the alarm before it rings again.</source>
        <translation>Durée pendant laquelle Répéter fait taire le réveil avant qu&apos;il ne sonne à nouveau.</translation>
    </message>
    <message>
        <source>Station directory servers</source>
        <translation>Serveurs de l&apos;annuaire de stations</translation>
    </message>
    <message>
        <source>Addresses of the directory&apos;s servers, separated by commas; empty finds them itself.</source>
        <translation>Adresses des serveurs de l&apos;annuaire, séparées par des virgules ; vide les trouve tout seul.</translation>
    </message>
    <message>
        <source>Directory server used last</source>
        <translation>Dernier serveur d&apos;annuaire utilisé</translation>
    </message>
    <message>
        <source>The station directory&apos;s server that answered last; the player keeps this itself.</source>
        <translation>Le serveur de l&apos;annuaire de stations qui a répondu en dernier ; le lecteur le retient lui-même.</translation>
    </message>
    <message>
        <source>Last update from the directory</source>
        <translation>Dernière mise à jour depuis l&apos;annuaire</translation>
    </message>
    <message>
        <source>When the catalogue was last updated from the station directory.</source>
        <translation>Date de la dernière mise à jour du catalogue depuis l&apos;annuaire de stations.</translation>
    </message>
    <message>
        <source>Add new stations when updating from the directory</source>
        <translation>Ajouter les nouvelles stations lors de la mise à jour depuis l&apos;annuaire</translation>
    </message>
    <message>
        <source>Otherwise an update only refreshes the stations the catalogue already has.</source>
        <translation>Sinon, une mise à jour ne rafraîchit que les stations déjà présentes dans le catalogue.</translation>
    </message>
    <message>
        <source>Extra audio formats</source>
        <translation>Formats audio supplémentaires</translation>
    </message>
    <message>
        <source>The format add-ons loaded at start-up.</source>
        <translation>Les extensions de format chargées au démarrage.</translation>
    </message>
    <message>
        <source>Decode to 32-bit floating point</source>
        <translation>Décoder en virgule flottante 32 bits</translation>
    </message>
    <message>
        <source>Finer sound for a little more processor time.</source>
        <translation>Un son plus fin pour un peu plus de temps processeur.</translation>
    </message>
    <message>
        <source>Mix the sound in software</source>
        <translation>Mixer le son de façon logicielle</translation>
    </message>
    <message>
        <source>The player mixes the sound itself instead of the sound system.</source>
        <translation>Le lecteur mixe le son lui-même au lieu du système audio.</translation>
    </message>
    <message>
        <source>Download streams no faster than they play</source>
        <translation>Ne pas télécharger les flux plus vite qu&apos;ils ne jouent</translation>
    </message>
    <message>
        <source>Keeps the use of the network even.</source>
        <translation>Garde l&apos;utilisation du réseau régulière.</translation>
    </message>
    <message>
        <source>Read streams in small blocks</source>
        <translation>Lire les flux par petits blocs</translation>
    </message>
    <message>
        <source>Streams are downloaded in small pieces, which can help on slow connections.</source>
        <translation>Les flux sont téléchargés par petits morceaux, ce qui peut aider sur les connexions lentes.</translation>
    </message>
    <message>
        <source>Never change the station catalogue</source>
        <translation>Ne jamais modifier le catalogue de stations</translation>
    </message>
    <message>
        <source>The catalogue is only read; plays, favorites and edits are not stored.</source>
        <translation>Le catalogue est seulement lu ; écoutes, favoris et modifications ne sont pas enregistrés.</translation>
    </message>
    <message>
        <source>Hide stations that keep failing</source>
        <translation>Masquer les stations qui échouent sans cesse</translation>
    </message>
    <message>
        <source>A station that failed too often is hidden from searches.</source>
        <translation>Une station qui a échoué trop souvent est masquée des recherches.</translation>
    </message>
    <message>
        <source>Failures before a station is hidden</source>
        <translation>Échecs avant de masquer une station</translation>
    </message>
    <message>
        <source>How many failed attempts hide a station, when hiding is on.</source>
        <translation>Nombre de tentatives échouées qui masquent une station, quand le masquage est activé.</translation>
    </message>
    <message>
        <source>Forget a stream&apos;s failures once it plays</source>
        <translation>Oublier les échecs d&apos;un flux dès qu&apos;il joue</translation>
    </message>
    <message>
        <source>A stream that plays again starts with a clean record.</source>
        <translation>Un flux qui joue à nouveau repart avec un historique vierge.</translation>
    </message>
    <message>
        <source>Tidy up the play history</source>
        <translation>Nettoyer l&apos;historique d&apos;écoute</translation>
    </message>
    <message>
        <source>Entries older than the days below are removed from the play history.</source>
        <translation>Les entrées plus anciennes que les jours ci-dessous sont retirées de l&apos;historique d&apos;écoute.</translation>
    </message>
    <message>
        <source>Days of play history to keep</source>
        <translation>Jours d&apos;historique d&apos;écoute à garder</translation>
    </message>
    <message>
        <source>How far back the play history goes when it is tidied up.</source>
        <translation>Jusqu&apos;où remonte l&apos;historique d&apos;écoute après nettoyage.</translation>
    </message>
    <message>
        <source>Write the activity log to a file</source>
        <translation>Écrire le journal d&apos;activité dans un fichier</translation>
    </message>
    <message>
        <source>Every message of the activity log also goes to the log file.</source>
        <translation>Chaque message du journal d&apos;activité va aussi dans le fichier journal.</translation>
    </message>
    <message>
        <source>Collect the activity log for its window</source>
        <translation>Collecter le journal d&apos;activité pour sa fenêtre</translation>
    </message>
    <message>
        <source>The activity log window can show the messages of this run.</source>
        <translation>La fenêtre du journal d&apos;activité peut afficher les messages de cette session.</translation>
    </message>
    <message>
        <source>Open the activity log when the player starts</source>
        <translation>Ouvrir le journal d&apos;activité au démarrage du lecteur</translation>
    </message>
    <message>
        <source>The same switch is in the activity log window.</source>
        <translation>Le même interrupteur se trouve dans la fenêtre du journal d&apos;activité.</translation>
    </message>
    <message>
        <source>Least important messages shown</source>
        <translation>Messages les moins importants affichés</translation>
    </message>
    <message>
        <source>Messages below this level are left out of the activity log window.</source>
        <translation>Les messages sous ce niveau sont omis dans la fenêtre du journal d&apos;activité.</translation>
    </message>
    <message>
        <source>Bring up the player with a key</source>
        <translation>Faire apparaître le lecteur avec une touche</translation>
    </message>
    <message>
        <source>A key pressed anywhere on the desktop brings the player&apos;s window to the front.</source>
        <translation>Une touche pressée n&apos;importe où sur le bureau amène la fenêtre du lecteur au premier plan.</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Touche</translation>
    </message>
    <message>
        <source>The key that brings up the player, together with the keys below.</source>
        <translation>La touche qui fait apparaître le lecteur, avec les touches ci-dessous.</translation>
    </message>
    <message>
        <source>Held with</source>
        <translation>Maintenue avec</translation>
    </message>
    <message>
        <source>The keys held down together with the key above.</source>
        <translation>Les touches maintenues avec la touche ci-dessus.</translation>
    </message>
    <message>
        <source>Player volume at start-up</source>
        <translation>Volume du lecteur au démarrage</translation>
    </message>
    <message>
        <source>The player&apos;s own volume (0 to 100); stored when the player ends.</source>
        <translation>Le volume propre du lecteur (0 à 100) ; enregistré à la fermeture du lecteur.</translation>
    </message>
    <message>
        <source>Version at the last run</source>
        <translation>Version au dernier lancement</translation>
    </message>
    <message>
        <source>The player keeps this itself, to notice an update.</source>
        <translation>Le lecteur le retient lui-même, pour remarquer une mise à jour.</translation>
    </message>
    <message>
        <source>The system volume</source>
        <translation>Le volume du système</translation>
    </message>
    <message>
        <source>The player&apos;s own volume</source>
        <translation>Le volume propre du lecteur</translation>
    </message>
    <message>
        <source>All the words (AND)</source>
        <translation>Tous les mots (AND)</translation>
    </message>
    <message>
        <source>Any of the words (OR)</source>
        <translation>N&apos;importe lequel des mots (OR)</translation>
    </message>
    <message>
        <source>AAC</source>
        <translation>AAC</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encodage</translation>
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
        <translation>Débit le plus élevé</translation>
    </message>
    <message>
        <source>Medium bit rate</source>
        <translation>Débit moyen</translation>
    </message>
    <message>
        <source>Lowest bit rate</source>
        <translation>Débit le plus bas</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Settings pages</source>
        <translation>Pages de réglages</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Puts the settings of this page back to their defaults</source>
        <translation>Remet les réglages de cette page à leurs valeurs par défaut</translation>
    </message>
    <message>
        <source>Not used by this version of the player.</source>
        <translation>Non utilisé par cette version du lecteur.</translation>
    </message>
    <message>
        <source>Takes effect at the next start.</source>
        <translation>Prend effet au prochain démarrage.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 à %2</translation>
    </message>
    <message>
        <source>The desktop&apos;s language</source>
        <translation>La langue du bureau</translation>
    </message>
    <message>
        <source>Playback</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Settings for the audio library, the station catalogue, troubleshooting and the keyboard. Most listeners never need to change them.</source>
        <translation>Réglages de la bibliothèque audio, du catalogue de stations, du dépannage et du clavier. La plupart des auditeurs n&apos;ont jamais besoin de les modifier.</translation>
    </message>
    <message>
        <source>Audio library</source>
        <translation>Bibliothèque audio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Keyboard</source>
        <translation>Clavier</translation>
    </message>
    <message>
        <source>State memory</source>
        <translation>État mémorisé</translation>
    </message>
    <message>
        <source>Streams</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Favorites menu</source>
        <translation>Menu Favoris</translation>
    </message>
    <message>
        <source>History menu</source>
        <translation>Menu Historique</translation>
    </message>
    <message>
        <source>Most recent</source>
        <translation>Les plus récentes</translation>
    </message>
    <message>
        <source>Most played</source>
        <translation>Les plus écoutées</translation>
    </message>
    <message>
        <source>Longest played</source>
        <translation>Les plus longtemps écoutées</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Debug</source>
        <translation>Débogage</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Maj</translation>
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
        <translation>La demande d&apos;accès à une station ne contient pas d&apos;ID de station valide.</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Impossible d&apos;accéder à la station demandée : l&apos;ID %d n&apos;existe pas dans la base de données.</translation>
    </message>
    <message>
        <source>No sources found in database for station &quot;%s&quot; (ID %d).</source>
        <translation>Aucune source trouvée dans la base de données pour la station « %s » (ID %d).</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Ce n&apos;est pas une URL valide</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Station personnalisée</translation>
    </message>
    <message>
        <source>Could not select a random station, try again!</source>
        <translation>Impossible de choisir une station au hasard, réessayez !</translation>
    </message>
</context>
<context>
    <name>TRadioMainForm</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Bass library</source>
        <translation>Bibliothèque audio</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de données</translation>
    </message>
    <message>
        <source>User interface</source>
        <translation>Interface utilisateur</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Left channel level</source>
        <translation>Niveau du canal gauche</translation>
    </message>
    <message>
        <source>Right channel level</source>
        <translation>Niveau du canal droit</translation>
    </message>
    <message>
        <source>Elapsed time</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Favorite station</source>
        <translation>Station favorite</translation>
    </message>
    <message>
        <source>Station icon</source>
        <translation>Icône de la station</translation>
    </message>
    <message>
        <source>Init</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>Internal</source>
        <translation>Interne</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Journalisation</translation>
    </message>
    <message>
        <source>Welcome to Quorvanel Radio!</source>
        <translation>Bienvenue dans Quorvanel Radio !</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Browse Stations...</source>
        <translation>Parcourir les stations...</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Random Station</source>
        <translation>Station au hasard</translation>
    </message>
    <message>
        <source>History...</source>
        <translation>Historique...</translation>
    </message>
    <message>
        <source>Favorites...</source>
        <translation>Favoris...</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Monter le volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Baisser le volume</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Open URL</source>
        <translation>Ouvrir une URL</translation>
    </message>
    <message>
        <source>About Quorvanel Radio</source>
        <translation>À propos de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Edit Station...</source>
        <translation>Modifier la station...</translation>
    </message>
    <message>
        <source>Add Station...</source>
        <translation>Ajouter une station...</translation>
    </message>
    <message>
        <source>Find Station...</source>
        <translation>Trouver une station...</translation>
    </message>
    <message>
        <source>Show Debug Log</source>
        <translation>Afficher le journal de débogage</translation>
    </message>
    <message>
        <source>Favorite Station</source>
        <translation>Station favorite</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>&amp;1 star</source>
        <translation>&amp;1 étoile</translation>
    </message>
    <message>
        <source>&amp;%1 stars</source>
        <translation>&amp;%1 étoiles</translation>
    </message>
    <message>
        <source>&amp;Not Rated</source>
        <translation>&amp;Non notée</translation>
    </message>
    <message>
        <source>Previous (Back)</source>
        <translation>Précédente (retour)</translation>
    </message>
    <message>
        <source>Next (Forward)</source>
        <translation>Suivante (avance)</translation>
    </message>
    <message>
        <source>&amp;Radio</source>
        <translation>&amp;Radio</translation>
    </message>
    <message>
        <source>&amp;Controls</source>
        <translation>&amp;Commandes</translation>
    </message>
    <message>
        <source>&amp;Favorites</source>
        <translation>&amp;Favoris</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;Historique</translation>
    </message>
    <message>
        <source>&amp;Rating</source>
        <translation>&amp;Note</translation>
    </message>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Journal d&apos;activité de Quorvanel Radio</translation>
    </message>
    <message>
        <source>The settings apply until the program ends: the options file cannot be written</source>
        <translation>Les réglages valent jusqu&apos;à la fermeture du programme : le fichier d&apos;options ne peut pas être écrit</translation>
    </message>
    <message>
        <source>Play or select a station to edit it</source>
        <translation>Écoutez ou sélectionnez une station pour la modifier</translation>
    </message>
    <message>
        <source>Could not access requested station: ID %d does not exist in database.</source>
        <translation>Impossible d&apos;accéder à la station demandée : l&apos;ID %d n&apos;existe pas dans la base de données.</translation>
    </message>
    <message>
        <source>Update Stations from Directory...</source>
        <translation>Mettre à jour les stations depuis l&apos;annuaire...</translation>
    </message>
    <message>
        <source>%s (source %d / %d): %s</source>
        <translation>%s (source %d / %d) : %s</translation>
    </message>
    <message>
        <source>OK (source %d / %d)</source>
        <translation>OK (source %d / %d)</translation>
    </message>
    <message>
        <source>Buffering... %d%%</source>
        <translation>Mise en mémoire tampon... %d%%</translation>
    </message>
    <message>
        <source>Favorite</source>
        <translation>Favorite</translation>
    </message>
    <message>
        <source>Not a favorite</source>
        <translation>Pas une favorite</translation>
    </message>
    <message>
        <source>H&amp;elp</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source> (Fatal error at initialization stage: %s)</source>
        <translation> (Erreur fatale à l’étape d’initialisation : %s)</translation>
    </message>
    <message>
        <source>Error [%s]: %s</source>
        <translation>Erreur [%s] : %s</translation>
    </message>
    <message>
        <source>%s error</source>
        <translation>Erreur de %s</translation>
    </message>
</context>
<context>
    <name>TRadioPlayer</name>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Connecting</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Arrêté</translation>
    </message>
    <message>
        <source>Waiting for the network</source>
        <translation>En attente du réseau</translation>
    </message>
    <message>
        <source>All sources for this station have failed</source>
        <translation>Toutes les sources de cette station ont échoué</translation>
    </message>
    <message>
        <source>Connection lost, reconnecting in %1 s (%2 of %3)</source>
        <translation>Connexion perdue, reconnexion dans %1 s (%2 sur %3)</translation>
    </message>
    <message>
        <source>Waiting for the sound output</source>
        <translation>En attente de la sortie audio</translation>
    </message>
</context>
<context>
    <name>TRadioSearchForm</name>
    <message>
        <source>Wait for Enter Key</source>
        <translation>Attendre la touche Entrée</translation>
    </message>
    <message>
        <source>Instant Search</source>
        <translation>Recherche instantanée</translation>
    </message>
    <message>
        <source>Automatic Wildcards</source>
        <translation>Jokers automatiques</translation>
    </message>
    <message>
        <source>Basic Search</source>
        <translation>Recherche simple</translation>
    </message>
    <message>
        <source>Advanced Search</source>
        <translation>Recherche avancée</translation>
    </message>
    <message>
        <source>Copy message</source>
        <translation>Copier le message</translation>
    </message>
    <message>
        <source>&amp;Select and Play</source>
        <translation>&amp;Sélectionner et écouter</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte à rechercher</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>&amp;Field</source>
        <translation>&amp;Champ</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Behavior:</source>
        <translation>Comportement :</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Wildcards:</source>
        <translation>Jokers :</translation>
    </message>
    <message>
        <source>Results:</source>
        <translation>Résultats :</translation>
    </message>
    <message>
        <source>On Enter key</source>
        <translation>À la touche Entrée</translation>
    </message>
    <message>
        <source>Instant</source>
        <translation>Instantané</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>&amp;Options (%1)</source>
        <translation>&amp;Options (%1)</translation>
    </message>
    <message>
        <source>Search mode: %1</source>
        <translation>Mode de recherche : %1</translation>
    </message>
    <message>
        <source>Enter text to search for and press Enter.</source>
        <translation>Tapez le texte à rechercher et appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Type text to search for.</source>
        <translation>Tapez le texte à rechercher.</translation>
    </message>
    <message>
        <source> All fields will be searched for the exact text you type.</source>
        <translation> Tous les champs seront parcourus pour le texte exact que vous tapez.</translation>
    </message>
    <message>
        <source> Search term may contain ? and * wildcards.</source>
        <translation> Le terme cherché peut contenir les jokers ? et *.</translation>
    </message>
    <message>
        <source> Use AND, OR and NOT operators, wrap phrases in double quotes.</source>
        <translation> Utilisez les opérateurs AND, OR et NOT, mettez les expressions entre guillemets droits.</translation>
    </message>
    <message>
        <source> Use optional field specifiers, e.g. genre:jazz or region:&quot;North America&quot;.</source>
        <translation> Utilisez des indications de champ facultatives, p. ex. genre:jazz ou region:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Field specifiers can be abbreviated: g:jazz or r:&quot;North America&quot;.</source>
        <translation> Les indications de champ peuvent être abrégées : g:jazz ou r:&quot;North America&quot;.</translation>
    </message>
    <message>
        <source> Search terms may contains ? and * wildcards.</source>
        <translation> Les termes cherchés peuvent contenir les jokers ? et *.</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancée</translation>
    </message>
</context>
<context>
    <name>TReadoutControllerLabels</name>
    <message>
        <source>(reported offline by the directory)</source>
        <translation>(signalée hors ligne par l&apos;annuaire)</translation>
    </message>
    <message>
        <source>Station web site</source>
        <translation>Site web de la station</translation>
    </message>
    <message>
        <source>Station web site, %1</source>
        <translation>Site web de la station, %1</translation>
    </message>
    <message>
        <source>(no station)</source>
        <translation>(aucune station)</translation>
    </message>
</context>
<context>
    <name>TRecordController</name>
    <message>
        <source>Recording</source>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>REC 999.9 MB</source>
        <translation>REC 999.9 MB</translation>
    </message>
    <message>
        <source>Recording stopped</source>
        <translation>Enregistrement arrêté</translation>
    </message>
    <message>
        <source>Recording to %1</source>
        <translation>Enregistrement vers %1</translation>
    </message>
    <message>
        <source>Recording stopped: another station plays</source>
        <translation>Enregistrement arrêté : une autre station joue</translation>
    </message>
    <message>
        <source>REC %1</source>
        <translation>REC %1</translation>
    </message>
    <message>
        <source>Recording %1, %2</source>
        <translation>Enregistrement %1, %2</translation>
    </message>
</context>
<context>
    <name>TRecording</name>
    <message>
        <source>This stream&apos;s format cannot be recorded without re-encoding</source>
        <translation>Le format de ce flux ne peut pas être enregistré sans réencodage</translation>
    </message>
    <message>
        <source>This %1 stream&apos;s headers were not received; it cannot be recorded</source>
        <translation>Les en-têtes de ce flux %1 n’ont pas été reçus ; il ne peut pas être enregistré</translation>
    </message>
    <message>
        <source>Cannot record: the folder &quot;%1&quot; cannot be written</source>
        <translation>Enregistrement impossible : le dossier « %1 » n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>Recording stopped: less than %1 MB left on the disk</source>
        <translation>Enregistrement arrêté : moins de %1 Mo libres sur le disque</translation>
    </message>
    <message>
        <source>Recording stopped: no free file name for &quot;%1&quot;</source>
        <translation>Enregistrement arrêté : aucun nom de fichier libre pour « %1 »</translation>
    </message>
    <message>
        <source>Recording stopped: cannot write &quot;%1&quot;: %2</source>
        <translation>Enregistrement arrêté : impossible d’écrire « %1 » : %2</translation>
    </message>
    <message>
        <source>Recording stopped: cannot rename &quot;%1&quot;</source>
        <translation>Enregistrement arrêté : impossible de renommer « %1 »</translation>
    </message>
    <message>
        <source>The stream broke off; recording goes on when it reconnects</source>
        <translation>Le flux s’est interrompu ; l’enregistrement reprendra à la reconnexion</translation>
    </message>
</context>
<context>
    <name>TRzProgressBar</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
</context>
<context>
    <name>TSearchDirectoryPart</name>
    <message>
        <source>Search in</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>Catalogue</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Annuaire</translation>
    </message>
    <message>
        <source>Search the stations of the catalogue, or the community station directory on the internet</source>
        <translation>Rechercher dans les stations du catalogue ou dans l&apos;annuaire communautaire de stations sur Internet</translation>
    </message>
    <message>
        <source>&amp;Tag:</source>
        <translation>É&amp;tiquette :</translation>
    </message>
    <message>
        <source>C&amp;ountry:</source>
        <translation>&amp;Pays :</translation>
    </message>
    <message>
        <source>A two-letter country code (DE, FR, US...) or a country&apos;s name</source>
        <translation>Un code de pays à deux lettres (DE, FR, US...) ou le nom d&apos;un pays</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue :</translation>
    </message>
    <message>
        <source>Co&amp;dec:</source>
        <translation>Co&amp;dec :</translation>
    </message>
    <message>
        <source>&amp;Min. kbit/s:</source>
        <translation>&amp;Min. kbit/s :</translation>
    </message>
    <message>
        <source>Minimum bit rate</source>
        <translation>Débit minimal</translation>
    </message>
    <message>
        <source>O&amp;rder:</source>
        <translation>O&amp;rdre :</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>Ordre</translation>
    </message>
    <message>
        <source>Votes</source>
        <translation>Votes</translation>
    </message>
    <message>
        <source>Clicks</source>
        <translation>Clics</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>&amp;More Results</source>
        <translation>Plus de &amp;résultats</translation>
    </message>
    <message>
        <source>&amp;Add to Catalogue</source>
        <translation>&amp;Ajouter au catalogue</translation>
    </message>
    <message>
        <source>Add to Fa&amp;vorites</source>
        <translation>Ajouter aux fa&amp;voris</translation>
    </message>
    <message>
        <source>Searching the station directory...</source>
        <translation>Recherche dans l&apos;annuaire de stations...</translation>
    </message>
    <message>
        <source>The station directory could not be searched: %1</source>
        <translation>L&apos;annuaire de stations n&apos;a pas pu être consulté : %1</translation>
    </message>
    <message>
        <source>No station of the directory matches</source>
        <translation>Aucune station de l&apos;annuaire ne correspond</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already and is now one of the Favorites</source>
        <translation>« %1 » est déjà dans le catalogue et fait maintenant partie des favoris</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is in the catalogue already</source>
        <translation>« %1 » est déjà dans le catalogue</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to Favorites</source>
        <translation>« %1 » a été ajoutée aux favoris</translation>
    </message>
    <message>
        <source>&quot;%1&quot; was added to the catalogue</source>
        <translation>« %1 » a été ajoutée au catalogue</translation>
    </message>
    <message>
        <source>The station could not be added: %1</source>
        <translation>La station n&apos;a pas pu être ajoutée : %1</translation>
    </message>
</context>
<context>
    <name>TSongsHeard</name>
    <message>
        <source>Songs Heard...</source>
        <translation>Titres écoutés...</translation>
    </message>
    <message>
        <source>Songs Heard on This Station...</source>
        <translation>Titres écoutés sur cette station...</translation>
    </message>
    <message>
        <source>Like This Song</source>
        <translation>J&apos;aime ce titre</translation>
    </message>
    <message>
        <source>Copy Title</source>
        <translation>Copier le titre</translation>
    </message>
    <message>
        <source>Export Favorites...</source>
        <translation>Exporter les favoris...</translation>
    </message>
    <message>
        <source>Import Stations...</source>
        <translation>Importer des stations...</translation>
    </message>
    <message>
        <source>No song is playing that could be liked</source>
        <translation>Aucun titre en cours ne peut être aimé</translation>
    </message>
    <message>
        <source>Liked: %1</source>
        <translation>Aimé : %1</translation>
    </message>
    <message>
        <source>Exported 1 favorite station to %1</source>
        <translation>1 station favorite exportée vers %1</translation>
    </message>
    <message>
        <source>Export Favorites</source>
        <translation>Exporter les favoris</translation>
    </message>
    <message>
        <source>%1 added, %2 already in the catalogue, %3 skipped (not an http or https address)</source>
        <translation>%1 ajoutées, %2 déjà dans le catalogue, %3 ignorées (pas une adresse http ou https)</translation>
    </message>
    <message>
        <source>Stations imported: %1</source>
        <translation>Stations importées : %1</translation>
    </message>
    <message>
        <source>Nothing was imported. %1</source>
        <translation>Rien n&apos;a été importé. %1</translation>
    </message>
    <message>
        <source>Import Stations</source>
        <translation>Importer des stations</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n favorite stations to %1</source>
        <translation>
            <numerusform>%n station favorite exportée vers %1</numerusform>
            <numerusform>%n stations favorites exportées vers %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardForm</name>
    <message>
        <source>Songs Heard</source>
        <translation>Titres écoutés</translation>
    </message>
    <message>
        <source>Export Songs Heard</source>
        <translation>Exporter les titres écoutés</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;Text files (*.txt)</source>
        <translation>Fichiers CSV (*.csv);;Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>Artist, song or station</source>
        <translation>Artiste, titre ou station</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <source>&amp;Liked only</source>
        <translation>&amp;Aimés seulement</translation>
    </message>
    <message>
        <source>&amp;All Stations</source>
        <translation>&amp;Toutes les stations</translation>
    </message>
    <message>
        <source>Songs heard</source>
        <translation>Titres écoutés</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copies the selected lines (Ctrl+C)</source>
        <translation>Copie les lignes sélectionnées (Ctrl+C)</translation>
    </message>
    <message>
        <source>Search the &amp;Web</source>
        <translation>Rechercher sur le &amp;Web</translation>
    </message>
    <message>
        <source>Looks the song up with the web search of the settings</source>
        <translation>Cherche le titre avec la recherche web des réglages</translation>
    </message>
    <message>
        <source>&amp;Play Station</source>
        <translation>&amp;Écouter la station</translation>
    </message>
    <message>
        <source>Plays the station the song was heard on</source>
        <translation>Écoute la station sur laquelle le titre a été entendu</translation>
    </message>
    <message>
        <source>Li&amp;ke</source>
        <translation>&amp;J&apos;aime</translation>
    </message>
    <message>
        <source>Liked songs are kept for ever</source>
        <translation>Les titres aimés sont gardés pour toujours</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Deletes the selected lines (Delete)</source>
        <translation>Supprime les lignes sélectionnées (Suppr)</translation>
    </message>
    <message>
        <source>Clea&amp;r...</source>
        <translation>&amp;Vider...</translation>
    </message>
    <message>
        <source>Deletes every song that is not liked</source>
        <translation>Supprime tous les titres non aimés</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>Saves the lines shown as CSV or plain text</source>
        <translation>Enregistre les lignes affichées en CSV ou en texte brut</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Station: %1</source>
        <translation>Station : %1</translation>
    </message>
    <message>
        <source>Songs Heard on %1</source>
        <translation>Titres écoutés sur %1</translation>
    </message>
    <message>
        <source>1 song</source>
        <translation>1 titre</translation>
    </message>
    <message>
        <source>%1 of %2 songs</source>
        <translation>%1 sur %2 titres</translation>
    </message>
    <message>
        <source>Un&amp;like</source>
        <translation>Je n&apos;&amp;aime plus</translation>
    </message>
    <message>
        <source>Copied 1 line</source>
        <translation>1 ligne copiée</translation>
    </message>
    <message>
        <source>Copied %1 lines</source>
        <translation>%1 lignes copiées</translation>
    </message>
    <message>
        <source>The web search address is not an http or https address: %1</source>
        <translation>L&apos;adresse de recherche web n&apos;est pas une adresse http ou https : %1</translation>
    </message>
    <message>
        <source>The web browser could not be started</source>
        <translation>Le navigateur web n&apos;a pas pu être lancé</translation>
    </message>
    <message>
        <source>The station was an address typed in; it is not in the catalogue</source>
        <translation>La station était une adresse saisie ; elle n&apos;est pas dans le catalogue</translation>
    </message>
    <message>
        <source>Delete every song heard that is not liked?</source>
        <translation>Supprimer tous les titres écoutés non aimés ?</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message numerus="yes">
        <source>%n songs</source>
        <translation>
            <numerusform>%n titre</numerusform>
            <numerusform>%n titres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n songs to %1</source>
        <translation>
            <numerusform>%n titre exporté vers %1</numerusform>
            <numerusform>%n titres exportés vers %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TSongsHeardModel</name>
    <message>
        <source>%1 (liked)</source>
        <translation>%1 (aimé)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Station</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Song</source>
        <translation>Titre</translation>
    </message>
</context>
<context>
    <name>TStarRatingControl</name>
    <message>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>%1 of %2 stars</source>
        <translation>%1 sur %2 étoiles</translation>
    </message>
</context>
<context>
    <name>TStationEditForm</name>
    <message>
        <source>Station (read-only catalogue)</source>
        <translation>Station (catalogue en lecture seule)</translation>
    </message>
    <message>
        <source>Edit Station</source>
        <translation>Modifier la station</translation>
    </message>
    <message>
        <source>Add Station</source>
        <translation>Ajouter une station</translation>
    </message>
    <message>
        <source>The catalogue is open read-only: the station is shown but cannot be changed.</source>
        <translation>Le catalogue est ouvert en lecture seule : la station est affichée mais ne peut pas être modifiée.</translation>
    </message>
    <message>
        <source>&amp;Favorite station</source>
        <translation>Station &amp;favorite</translation>
    </message>
    <message>
        <source>Sources (tried in this order)</source>
        <translation>Sources (essayées dans cet ordre)</translation>
    </message>
    <message>
        <source>Sources</source>
        <translation>Sources</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Bit rate</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>A&amp;dd</source>
        <translation>A&amp;jouter</translation>
    </message>
    <message>
        <source>Re&amp;move</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Move &amp;up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move do&amp;wn</source>
        <translation>Desce&amp;ndre</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Tester</translation>
    </message>
    <message>
        <source>Plays the selected source without saving</source>
        <translation>Écoute la source sélectionnée sans enregistrer</translation>
    </message>
    <message>
        <source>Add&amp;ress:</source>
        <translation>Adr&amp;esse :</translation>
    </message>
    <message>
        <source>Source address</source>
        <translation>Adresse de la source</translation>
    </message>
    <message>
        <source>&amp;Bit rate:</source>
        <translation>&amp;Débit :</translation>
    </message>
    <message>
        <source>Source bit rate</source>
        <translation>Débit de la source</translation>
    </message>
    <message>
        <source> kbps</source>
        <translation> kbit/s</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>inconnu</translation>
    </message>
    <message>
        <source>Problem</source>
        <translation>Problème</translation>
    </message>
    <message>
        <source>This is not a valid URL</source>
        <translation>Ce n&apos;est pas une URL valide</translation>
    </message>
    <message>
        <source>Custom station</source>
        <translation>Station personnalisée</translation>
    </message>
    <message>
        <source>The station needs a name.</source>
        <translation>La station a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>The station needs at least one source address.</source>
        <translation>La station a besoin d&apos;au moins une adresse de source.</translation>
    </message>
    <message>
        <source>Source %1 is not a stream address (http:// or mms://): &quot;%2&quot;</source>
        <translation>La source %1 n&apos;est pas une adresse de flux (http:// ou mms://) : « %2 »</translation>
    </message>
    <message>
        <source>Source %1 repeats source %2.</source>
        <translation>La source %1 répète la source %2.</translation>
    </message>
    <message>
        <source>The address of source %1 belongs to the station &quot;%2&quot;.</source>
        <translation>L&apos;adresse de la source %1 appartient à la station « %2 ».</translation>
    </message>
    <message>
        <source>The station could not be stored: %1</source>
        <translation>La station n&apos;a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>N&amp;om</translation>
    </message>
    <message>
        <source>&amp;Genre</source>
        <translation>&amp;Genre</translation>
    </message>
    <message>
        <source>Net&amp;work</source>
        <translation>Rése&amp;au</translation>
    </message>
    <message>
        <source>&amp;Country</source>
        <translation>&amp;Pays</translation>
    </message>
    <message>
        <source>&amp;Region</source>
        <translation>Rég&amp;ion</translation>
    </message>
    <message>
        <source>C&amp;ity</source>
        <translation>&amp;Ville</translation>
    </message>
    <message>
        <source>&amp;Area</source>
        <translation>&amp;Zone</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>&amp;Tagline</source>
        <translation>&amp;Slogan</translation>
    </message>
    <message>
        <source>Web &amp;site</source>
        <translation>Site &amp;web</translation>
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
        <translation>Nom</translation>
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
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Région</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ville</translation>
    </message>
</context>
<context>
    <name>TStationManagerForm</name>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Favorite stations</source>
        <translation>Stations favorites</translation>
    </message>
    <message>
        <source>Played stations</source>
        <translation>Stations écoutées</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Genre</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Dernière écoute</translation>
    </message>
    <message>
        <source>Play count</source>
        <translation>Nombre d&apos;écoutes</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Durée d&apos;écoute</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>&amp;Remove from favorites</source>
        <translation>&amp;Retirer des favoris</translation>
    </message>
    <message>
        <source>C&amp;lear station</source>
        <translation>&amp;Effacer la station</translation>
    </message>
    <message>
        <source>The station stays in the catalogue (Delete)</source>
        <translation>La station reste dans le catalogue (Suppr)</translation>
    </message>
    <message>
        <source>Forgets when and how long the station was played (Delete)</source>
        <translation>Oublie quand et combien de temps la station a été écoutée (Suppr)</translation>
    </message>
    <message>
        <source>Clear &amp;all history</source>
        <translation>Effacer &amp;tout l&apos;historique</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <source>1 station</source>
        <translation>1 station</translation>
    </message>
    <message>
        <source>Remove &quot;%1&quot; from the favorites?</source>
        <translation>Retirer « %1 » des favoris ?</translation>
    </message>
    <message>
        <source>Clear the play history of &quot;%1&quot;?</source>
        <translation>Effacer l&apos;historique d&apos;écoute de « %1 » ?</translation>
    </message>
    <message>
        <source>Clear the play history of every station?</source>
        <translation>Effacer l&apos;historique d&apos;écoute de toutes les stations ?</translation>
    </message>
    <message numerus="yes">
        <source>%Ln stations</source>
        <translation>
            <numerusform>%Ln station</numerusform>
            <numerusform>%Ln stations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TStationsFrame</name>
    <message>
        <source>Stations</source>
        <translation>Stations</translation>
    </message>
</context>
<context>
    <name>TStatusFieldPane</name>
    <message>
        <source>Player status</source>
        <translation>État du lecteur</translation>
    </message>
</context>
<context>
    <name>TStatusTexts</name>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Switching Protocols</source>
        <translation>Changement de protocole</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Non-Authoritative Information</source>
        <translation>Information non certifiée</translation>
    </message>
    <message>
        <source>No Content</source>
        <translation>Pas de contenu</translation>
    </message>
    <message>
        <source>Reset Content</source>
        <translation>Contenu réinitialisé</translation>
    </message>
    <message>
        <source>Partial Content</source>
        <translation>Contenu partiel</translation>
    </message>
    <message>
        <source>Multiple Choices</source>
        <translation>Choix multiples</translation>
    </message>
    <message>
        <source>Moved Permanently</source>
        <translation>Déplacé de façon permanente</translation>
    </message>
    <message>
        <source>Found</source>
        <translation>Trouvé</translation>
    </message>
    <message>
        <source>See Other</source>
        <translation>Voir ailleurs</translation>
    </message>
    <message>
        <source>Not Modified</source>
        <translation>Non modifié</translation>
    </message>
    <message>
        <source>Use Proxy</source>
        <translation>Utiliser le proxy</translation>
    </message>
    <message>
        <source>Temporary Redirect</source>
        <translation>Redirection temporaire</translation>
    </message>
    <message>
        <source>Bad Request</source>
        <translation>Requête incorrecte</translation>
    </message>
    <message>
        <source>Unauthorized</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>Payment Required</source>
        <translation>Paiement requis</translation>
    </message>
    <message>
        <source>Forbidden</source>
        <translation>Interdit</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Method Not Allowed</source>
        <translation>Méthode non autorisée</translation>
    </message>
    <message>
        <source>Not Acceptable</source>
        <translation>Non acceptable</translation>
    </message>
    <message>
        <source>Proxy Authentication Required</source>
        <translation>Authentification proxy requise</translation>
    </message>
    <message>
        <source>Request Timeout</source>
        <translation>Délai de la requête dépassé</translation>
    </message>
    <message>
        <source>Conflict</source>
        <translation>Conflit</translation>
    </message>
    <message>
        <source>Gone</source>
        <translation>N’existe plus</translation>
    </message>
    <message>
        <source>Length Required</source>
        <translation>Longueur requise</translation>
    </message>
    <message>
        <source>Precondition Failed</source>
        <translation>Précondition non remplie</translation>
    </message>
    <message>
        <source>Request Entity Too Large</source>
        <translation>Requête trop volumineuse</translation>
    </message>
    <message>
        <source>Request-URI Too Long</source>
        <translation>URI de la requête trop longue</translation>
    </message>
    <message>
        <source>Unsupported Media Type</source>
        <translation>Type de média non pris en charge</translation>
    </message>
    <message>
        <source>Requested Range Not Satisfiable</source>
        <translation>Plage demandée non satisfaisable</translation>
    </message>
    <message>
        <source>Expectation Failed</source>
        <translation>Attente non satisfaite</translation>
    </message>
    <message>
        <source>Not Implemented</source>
        <translation>Non implémenté</translation>
    </message>
    <message>
        <source>Bad Gateway</source>
        <translation>Passerelle incorrecte</translation>
    </message>
    <message>
        <source>Service Unavailable</source>
        <translation>Service indisponible</translation>
    </message>
    <message>
        <source>Gateway Timeout</source>
        <translation>Délai de la passerelle dépassé</translation>
    </message>
    <message>
        <source>HTTP Version Not Supported</source>
        <translation>Version HTTP non prise en charge</translation>
    </message>
    <message>
        <source>Specified event object handle is invalid. (WSA_INVALID_HANDLE)</source>
        <translation>Le handle d’objet événement indiqué n’est pas valide. (WSA_INVALID_HANDLE)</translation>
    </message>
    <message>
        <source>Insufficient memory available. (WSA_NOT_ENOUGH_MEMORY)</source>
        <translation>Mémoire disponible insuffisante. (WSA_NOT_ENOUGH_MEMORY)</translation>
    </message>
    <message>
        <source>One or more parameters are invalid. (WSA_INVALID_PARAMETER)</source>
        <translation>Un ou plusieurs paramètres ne sont pas valides. (WSA_INVALID_PARAMETER)</translation>
    </message>
    <message>
        <source>Overlapped operation aborted. (WSA_OPERATION_ABORTED)</source>
        <translation>Opération asynchrone abandonnée. (WSA_OPERATION_ABORTED)</translation>
    </message>
    <message>
        <source>Overlapped I/O event object not in signaled state. (WSA_IO_INCOMPLETE)</source>
        <translation>Objet événement d’E/S asynchrone non signalé. (WSA_IO_INCOMPLETE)</translation>
    </message>
    <message>
        <source>Overlapped operations will complete later. (WSA_IO_PENDING)</source>
        <translation>Les opérations asynchrones se termineront plus tard. (WSA_IO_PENDING)</translation>
    </message>
    <message>
        <source>Interrupted function call. (WSAEINTR)</source>
        <translation>Appel de fonction interrompu. (WSAEINTR)</translation>
    </message>
    <message>
        <source>File handle is not valid. (WSAEBADF)</source>
        <translation>Le handle de fichier n’est pas valide. (WSAEBADF)</translation>
    </message>
    <message>
        <source>Permission denied. (WSAEACCES)</source>
        <translation>Permission refusée. (WSAEACCES)</translation>
    </message>
    <message>
        <source>Bad address. (WSAEFAULT)</source>
        <translation>Adresse incorrecte. (WSAEFAULT)</translation>
    </message>
    <message>
        <source>Invalid argument. (WSAEINVAL)</source>
        <translation>Argument non valide. (WSAEINVAL)</translation>
    </message>
    <message>
        <source>Too many open files. (WSAEMFILE)</source>
        <translation>Trop de fichiers ouverts. (WSAEMFILE)</translation>
    </message>
    <message>
        <source>Resource temporarily unavailable. (WSAEWOULDBLOCK)</source>
        <translation>Ressource temporairement indisponible. (WSAEWOULDBLOCK)</translation>
    </message>
    <message>
        <source>Operation now in progress. (WSAEINPROGRESS)</source>
        <translation>Opération en cours. (WSAEINPROGRESS)</translation>
    </message>
    <message>
        <source>Operation already in progress. (WSAEALREADY)</source>
        <translation>Opération déjà en cours. (WSAEALREADY)</translation>
    </message>
    <message>
        <source>Socket operation on nonsocket. (WSAENOTSOCK)</source>
        <translation>Opération de socket sur un objet qui n’est pas un socket. (WSAENOTSOCK)</translation>
    </message>
    <message>
        <source>Destination address required. (WSAEDESTADDRREQ)</source>
        <translation>Adresse de destination requise. (WSAEDESTADDRREQ)</translation>
    </message>
    <message>
        <source>Message too long. (WSAEMSGSIZE)</source>
        <translation>Message trop long. (WSAEMSGSIZE)</translation>
    </message>
    <message>
        <source>Protocol wrong type for socket. (WSAEPROTOTYPE)</source>
        <translation>Type de protocole incorrect pour le socket. (WSAEPROTOTYPE)</translation>
    </message>
    <message>
        <source>Bad protocol option. (WSAENOPROTOOPT)</source>
        <translation>Option de protocole incorrecte. (WSAENOPROTOOPT)</translation>
    </message>
    <message>
        <source>Protocol not supported. (WSAEPROTONOSUPPORT)</source>
        <translation>Protocole non pris en charge. (WSAEPROTONOSUPPORT)</translation>
    </message>
    <message>
        <source>Socket type not supported. (WSAESOCKTNOSUPPORT)</source>
        <translation>Type de socket non pris en charge. (WSAESOCKTNOSUPPORT)</translation>
    </message>
    <message>
        <source>Operation not supported. (WSAEOPNOTSUPP)</source>
        <translation>Opération non prise en charge. (WSAEOPNOTSUPP)</translation>
    </message>
    <message>
        <source>Protocol family not supported. (WSAEPFNOSUPPORT)</source>
        <translation>Famille de protocoles non prise en charge. (WSAEPFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address family not supported by protocol family. (WSAEAFNOSUPPORT)</source>
        <translation>Famille d’adresses non prise en charge par la famille de protocoles. (WSAEAFNOSUPPORT)</translation>
    </message>
    <message>
        <source>Address already in use. (WSAEADDRINUSE)</source>
        <translation>Adresse déjà utilisée. (WSAEADDRINUSE)</translation>
    </message>
    <message>
        <source>Cannot assign requested address. (WSAEADDRNOTAVAIL)</source>
        <translation>Impossible d’attribuer l’adresse demandée. (WSAEADDRNOTAVAIL)</translation>
    </message>
    <message>
        <source>Network is down. (WSAENETDOWN)</source>
        <translation>Le réseau est hors service. (WSAENETDOWN)</translation>
    </message>
    <message>
        <source>Network is unreachable. (WSAENETUNREACH)</source>
        <translation>Le réseau est inaccessible. (WSAENETUNREACH)</translation>
    </message>
    <message>
        <source>Network dropped connection on reset. (WSAENETRESET)</source>
        <translation>Le réseau a coupé la connexion lors de la réinitialisation. (WSAENETRESET)</translation>
    </message>
    <message>
        <source>Software caused connection abort. (WSAECONNABORTED)</source>
        <translation>Connexion interrompue par le logiciel. (WSAECONNABORTED)</translation>
    </message>
    <message>
        <source>Connection reset by peer. (WSAECONNRESET)</source>
        <translation>Connexion réinitialisée par le correspondant. (WSAECONNRESET)</translation>
    </message>
    <message>
        <source>No buffer space available. (WSAENOBUFS)</source>
        <translation>Aucun espace tampon disponible. (WSAENOBUFS)</translation>
    </message>
    <message>
        <source>Socket is already connected. (WSAEISCONN)</source>
        <translation>Le socket est déjà connecté. (WSAEISCONN)</translation>
    </message>
    <message>
        <source>Socket is not connected. (WSAENOTCONN)</source>
        <translation>Le socket n’est pas connecté. (WSAENOTCONN)</translation>
    </message>
    <message>
        <source>Cannot send after socket shutdown. (WSAESHUTDOWN)</source>
        <translation>Envoi impossible après la fermeture du socket. (WSAESHUTDOWN)</translation>
    </message>
    <message>
        <source>Too many references. (WSAETOOMANYREFS)</source>
        <translation>Trop de références. (WSAETOOMANYREFS)</translation>
    </message>
    <message>
        <source>Connection timed out. (WSAETIMEDOUT)</source>
        <translation>Délai de connexion dépassé. (WSAETIMEDOUT)</translation>
    </message>
    <message>
        <source>Connection refused. (WSAECONNREFUSED)</source>
        <translation>Connexion refusée. (WSAECONNREFUSED)</translation>
    </message>
    <message>
        <source>Cannot translate name. (WSAELOOP)</source>
        <translation>Impossible de traduire le nom. (WSAELOOP)</translation>
    </message>
    <message>
        <source>Name too long. (WSAENAMETOOLONG)</source>
        <translation>Nom trop long. (WSAENAMETOOLONG)</translation>
    </message>
    <message>
        <source>Host is down. (WSAEHOSTDOWN)</source>
        <translation>L’hôte est hors service. (WSAEHOSTDOWN)</translation>
    </message>
    <message>
        <source>No route to host. (WSAEHOSTUNREACH)</source>
        <translation>Aucun chemin d’accès à l’hôte. (WSAEHOSTUNREACH)</translation>
    </message>
    <message>
        <source>Directory not empty. (WSAENOTEMPTY)</source>
        <translation>Répertoire non vide. (WSAENOTEMPTY)</translation>
    </message>
    <message>
        <source>Too many processes. (WSAEPROCLIM)</source>
        <translation>Trop de processus. (WSAEPROCLIM)</translation>
    </message>
    <message>
        <source>User quota exceeded. (WSAEUSERS)</source>
        <translation>Quota d’utilisateurs dépassé. (WSAEUSERS)</translation>
    </message>
    <message>
        <source>Disk quota exceeded. (WSAEDQUOT)</source>
        <translation>Quota de disque dépassé. (WSAEDQUOT)</translation>
    </message>
    <message>
        <source>Stale file handle reference. (WSAESTALE)</source>
        <translation>Référence de handle de fichier périmée. (WSAESTALE)</translation>
    </message>
    <message>
        <source>Item is remote. (WSAEREMOTE)</source>
        <translation>L’élément est distant. (WSAEREMOTE)</translation>
    </message>
    <message>
        <source>Network subsystem is unavailable. (WSASYSNOTREADY)</source>
        <translation>Le sous-système réseau est indisponible. (WSASYSNOTREADY)</translation>
    </message>
    <message>
        <source>Winsock.dll version out of range. (WSAVERNOTSUPPORTED)</source>
        <translation>Version de Winsock.dll hors limites. (WSAVERNOTSUPPORTED)</translation>
    </message>
    <message>
        <source>Successful WSAStartup not yet performed. (WSANOTINITIALISED)</source>
        <translation>WSAStartup n’a pas encore été exécuté avec succès. (WSANOTINITIALISED)</translation>
    </message>
    <message>
        <source>Graceful shutdown in progress. (WSAEDISCON)</source>
        <translation>Fermeture normale en cours. (WSAEDISCON)</translation>
    </message>
    <message>
        <source>No more results. (WSAENOMORE)</source>
        <translation>Aucun autre résultat. (WSAENOMORE)</translation>
    </message>
    <message>
        <source>Call has been canceled. (WSAECANCELLED)</source>
        <translation>L’appel a été annulé. (WSAECANCELLED)</translation>
    </message>
    <message>
        <source>Procedure call table is invalid. (WSAEINVALIDPROCTABLE)</source>
        <translation>La table d’appels de procédure n’est pas valide. (WSAEINVALIDPROCTABLE)</translation>
    </message>
    <message>
        <source>Service provider is invalid. (WSAEINVALIDPROVIDER)</source>
        <translation>Le fournisseur de services n’est pas valide. (WSAEINVALIDPROVIDER)</translation>
    </message>
    <message>
        <source>Service provider failed to initialize. (WSAEPROVIDERFAILEDINIT)</source>
        <translation>Échec de l’initialisation du fournisseur de services. (WSAEPROVIDERFAILEDINIT)</translation>
    </message>
    <message>
        <source>System call failure. (WSASYSCALLFAILURE)</source>
        <translation>Échec de l’appel système. (WSASYSCALLFAILURE)</translation>
    </message>
    <message>
        <source>Service not found. (WSASERVICE_NOT_FOUND)</source>
        <translation>Service introuvable. (WSASERVICE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Class type not found. (WSATYPE_NOT_FOUND)</source>
        <translation>Type de classe introuvable. (WSATYPE_NOT_FOUND)</translation>
    </message>
    <message>
        <source>No more results. (WSA_E_NO_MORE)</source>
        <translation>Aucun autre résultat. (WSA_E_NO_MORE)</translation>
    </message>
    <message>
        <source>Call was canceled. (WSA_E_CANCELLED)</source>
        <translation>L’appel a été annulé. (WSA_E_CANCELLED)</translation>
    </message>
    <message>
        <source>Database query was refused. (WSAEREFUSED)</source>
        <translation>La requête de base de données a été refusée. (WSAEREFUSED)</translation>
    </message>
    <message>
        <source>Host not found. (WSAHOST_NOT_FOUND)</source>
        <translation>Hôte introuvable. (WSAHOST_NOT_FOUND)</translation>
    </message>
    <message>
        <source>Nonauthoritative host not found. (WSATRY_AGAIN)</source>
        <translation>Hôte non certifié introuvable. (WSATRY_AGAIN)</translation>
    </message>
    <message>
        <source>This is a nonrecoverable error. (WSANO_RECOVERY)</source>
        <translation>Il s’agit d’une erreur irrécupérable. (WSANO_RECOVERY)</translation>
    </message>
    <message>
        <source>Valid name, no data record of requested type. (WSANO_DATA)</source>
        <translation>Nom valide, aucun enregistrement du type demandé. (WSANO_DATA)</translation>
    </message>
    <message>
        <source>QOS receivers. (WSA_QOS_RECEIVERS)</source>
        <translation>Récepteurs QOS. (WSA_QOS_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS senders. (WSA_QOS_SENDERS)</source>
        <translation>Émetteurs QOS. (WSA_QOS_SENDERS)</translation>
    </message>
    <message>
        <source>No QOS senders. (WSA_QOS_NO_SENDERS)</source>
        <translation>Aucun émetteur QOS. (WSA_QOS_NO_SENDERS)</translation>
    </message>
    <message>
        <source>QOS no receivers. (WSA_QOS_NO_RECEIVERS)</source>
        <translation>Aucun récepteur QOS. (WSA_QOS_NO_RECEIVERS)</translation>
    </message>
    <message>
        <source>QOS request confirmed. (WSA_QOS_REQUEST_CONFIRMED)</source>
        <translation>Requête QOS confirmée. (WSA_QOS_REQUEST_CONFIRMED)</translation>
    </message>
    <message>
        <source>QOS admission error. (WSA_QOS_ADMISSION_FAILURE)</source>
        <translation>Erreur d’admission QOS. (WSA_QOS_ADMISSION_FAILURE)</translation>
    </message>
    <message>
        <source>QOS policy failure. (WSA_QOS_POLICY_FAILURE)</source>
        <translation>Échec de la stratégie QOS. (WSA_QOS_POLICY_FAILURE)</translation>
    </message>
    <message>
        <source>QOS bad style. (WSA_QOS_BAD_STYLE)</source>
        <translation>Style QOS incorrect. (WSA_QOS_BAD_STYLE)</translation>
    </message>
    <message>
        <source>QOS bad object. (WSA_QOS_BAD_OBJECT)</source>
        <translation>Objet QOS incorrect. (WSA_QOS_BAD_OBJECT)</translation>
    </message>
    <message>
        <source>QOS traffic control error. (WSA_QOS_TRAFFIC_CTRL_ERROR)</source>
        <translation>Erreur de contrôle du trafic QOS. (WSA_QOS_TRAFFIC_CTRL_ERROR)</translation>
    </message>
    <message>
        <source>QOS generic error. (WSA_QOS_GENERIC_ERROR)</source>
        <translation>Erreur QOS générique. (WSA_QOS_GENERIC_ERROR)</translation>
    </message>
    <message>
        <source>QOS service type error. (WSA_QOS_ESERVICETYPE)</source>
        <translation>Erreur de type de service QOS. (WSA_QOS_ESERVICETYPE)</translation>
    </message>
    <message>
        <source>QOS flowspec error. (WSA_QOS_EFLOWSPEC)</source>
        <translation>Erreur de flowspec QOS. (WSA_QOS_EFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider buffer. (WSA_QOS_EPROVSPECBUF)</source>
        <translation>Tampon de fournisseur QOS non valide. (WSA_QOS_EPROVSPECBUF)</translation>
    </message>
    <message>
        <source>Invalid QOS filter style. (WSA_QOS_EFILTERSTYLE)</source>
        <translation>Style de filtre QOS non valide. (WSA_QOS_EFILTERSTYLE)</translation>
    </message>
    <message>
        <source>Invalid QOS filter type. (WSA_QOS_EFILTERTYPE)</source>
        <translation>Type de filtre QOS non valide. (WSA_QOS_EFILTERTYPE)</translation>
    </message>
    <message>
        <source>Incorrect QOS filter count. (WSA_QOS_EFILTERCOUNT)</source>
        <translation>Nombre de filtres QOS incorrect. (WSA_QOS_EFILTERCOUNT)</translation>
    </message>
    <message>
        <source>Invalid QOS object length. (WSA_QOS_EOBJLENGTH)</source>
        <translation>Longueur d’objet QOS non valide. (WSA_QOS_EOBJLENGTH)</translation>
    </message>
    <message>
        <source>Incorrect QOS flow count. (WSA_QOS_EFLOWCOUNT)</source>
        <translation>Nombre de flux QOS incorrect. (WSA_QOS_EFLOWCOUNT)</translation>
    </message>
    <message>
        <source>Unrecognized QOS object. (WSA_QOS_EUNKOWNPSOBJ)</source>
        <translation>Objet QOS non reconnu. (WSA_QOS_EUNKOWNPSOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS policy object. (WSA_QOS_EPOLICYOBJ)</source>
        <translation>Objet de stratégie QOS non valide. (WSA_QOS_EPOLICYOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS flow descriptor. (WSA_QOS_EFLOWDESC)</source>
        <translation>Descripteur de flux QOS non valide. (WSA_QOS_EFLOWDESC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific flowspec. (WSA_QOS_EPSFLOWSPEC)</source>
        <translation>Flowspec QOS propre au fournisseur non valide. (WSA_QOS_EPSFLOWSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS provider-specific filterspec. (WSA_QOS_EPSFILTERSPEC)</source>
        <translation>Filterspec QOS propre au fournisseur non valide. (WSA_QOS_EPSFILTERSPEC)</translation>
    </message>
    <message>
        <source>Invalid QOS shape discard mode object. (WSA_QOS_ESDMODEOBJ)</source>
        <translation>Objet de mode de rejet QOS non valide. (WSA_QOS_ESDMODEOBJ)</translation>
    </message>
    <message>
        <source>Invalid QOS shaping rate object. (WSA_QOS_ESHAPERATEOBJ)</source>
        <translation>Objet de débit de lissage QOS non valide. (WSA_QOS_ESHAPERATEOBJ)</translation>
    </message>
    <message>
        <source>Reserved policy QOS element type. (WSA_QOS_RESERVED_PETYPE)</source>
        <translation>Type d’élément de stratégie QOS réservé. (WSA_QOS_RESERVED_PETYPE)</translation>
    </message>
    <message>
        <source>Some other mystery problem</source>
        <translation>Un autre problème inconnu</translation>
    </message>
    <message>
        <source>Succeeded</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Memory error</source>
        <translation>Erreur de mémoire</translation>
    </message>
    <message>
        <source>Cannot open the file</source>
        <translation>Impossible d’ouvrir le fichier</translation>
    </message>
    <message>
        <source>Cannot find a free sound driver</source>
        <translation>Aucun pilote audio libre trouvé</translation>
    </message>
    <message>
        <source>The sample buffer was lost</source>
        <translation>Le tampon d’échantillons a été perdu</translation>
    </message>
    <message>
        <source>Invalid handle</source>
        <translation>Handle non valide</translation>
    </message>
    <message>
        <source>Unsupported sample format</source>
        <translation>Format d’échantillon non pris en charge</translation>
    </message>
    <message>
        <source>Invalid position</source>
        <translation>Position non valide</translation>
    </message>
    <message>
        <source>BASS_Init has not been successfully called</source>
        <translation>BASS_Init n’a pas été appelé avec succès</translation>
    </message>
    <message>
        <source>BASS_Start has not been successfully called</source>
        <translation>BASS_Start n’a pas été appelé avec succès</translation>
    </message>
    <message>
        <source>Already initialized/paused/whatever</source>
        <translation>Déjà initialisé, en pause ou autre</translation>
    </message>
    <message>
        <source>Can&apos;t get a free channel</source>
        <translation>Aucun canal libre disponible</translation>
    </message>
    <message>
        <source>An illegal type was specified</source>
        <translation>Un type non autorisé a été indiqué</translation>
    </message>
    <message>
        <source>An illegal parameter was specified</source>
        <translation>Un paramètre non autorisé a été indiqué</translation>
    </message>
    <message>
        <source>No 3D support</source>
        <translation>Pas de prise en charge de la 3D</translation>
    </message>
    <message>
        <source>No EAX support</source>
        <translation>Pas de prise en charge d’EAX</translation>
    </message>
    <message>
        <source>Illegal device number</source>
        <translation>Numéro de périphérique non autorisé</translation>
    </message>
    <message>
        <source>Not playing</source>
        <translation>Pas en lecture</translation>
    </message>
    <message>
        <source>Illegal sample rate</source>
        <translation>Fréquence d’échantillonnage non autorisée</translation>
    </message>
    <message>
        <source>The stream is not a file stream</source>
        <translation>Le flux n’est pas un flux de fichier</translation>
    </message>
    <message>
        <source>No hardware voices available</source>
        <translation>Aucune voix matérielle disponible</translation>
    </message>
    <message>
        <source>The MOD music has no sequence data</source>
        <translation>La musique MOD ne contient aucune séquence</translation>
    </message>
    <message>
        <source>No internet connection could be opened</source>
        <translation>Aucune connexion Internet n’a pu être ouverte</translation>
    </message>
    <message>
        <source>Couldn&apos;t create the file</source>
        <translation>Impossible de créer le fichier</translation>
    </message>
    <message>
        <source>Effects are not enabled</source>
        <translation>Les effets ne sont pas activés</translation>
    </message>
    <message>
        <source>Requested data is not available</source>
        <translation>Les données demandées ne sont pas disponibles</translation>
    </message>
    <message>
        <source>The channel is a &quot;decoding channel&quot;</source>
        <translation>Le canal est un « canal de décodage »</translation>
    </message>
    <message>
        <source>A sufficient DirectX version is not installed</source>
        <translation>Aucune version suffisante de DirectX n’est installée</translation>
    </message>
    <message>
        <source>Connection timeout</source>
        <translation>Délai de connexion dépassé</translation>
    </message>
    <message>
        <source>Unsupported file format</source>
        <translation>Format de fichier non pris en charge</translation>
    </message>
    <message>
        <source>Unavailable speaker</source>
        <translation>Haut-parleur indisponible</translation>
    </message>
    <message>
        <source>Invalid BASS version (used by add-ons)</source>
        <translation>Version de BASS non valide (utilisée par les extensions)</translation>
    </message>
    <message>
        <source>Codec is not available/supported</source>
        <translation>Codec indisponible ou non pris en charge</translation>
    </message>
    <message>
        <source>The channel/file has ended</source>
        <translation>Le canal ou le fichier est terminé</translation>
    </message>
    <message>
        <source>The device is busy</source>
        <translation>Le périphérique est occupé</translation>
    </message>
    <message>
        <source>Unknown response</source>
        <translation>Réponse inconnue</translation>
    </message>
    <message>
        <source>Unrecognized socket error code</source>
        <translation>Code d’erreur de socket non reconnu</translation>
    </message>
    <message>
        <source>Not a BASS error code</source>
        <translation>Pas un code d’erreur BASS</translation>
    </message>
    <message>
        <source>Playlist contains no source URLs</source>
        <translation>La liste de lecture ne contient aucune adresse source</translation>
    </message>
    <message>
        <source>Unsupported playlist format</source>
        <translation>Format de liste de lecture non pris en charge</translation>
    </message>
    <message>
        <source>Unsupported playback protocol</source>
        <translation>Protocole de lecture non pris en charge</translation>
    </message>
    <message>
        <source>Playlists or redirections nested too deeply</source>
        <translation>Listes de lecture ou redirections trop imbriquées</translation>
    </message>
    <message>
        <source>Undefined error code</source>
        <translation>Code d’erreur non défini</translation>
    </message>
    <message>
        <source>Exception (Message was not stored)</source>
        <translation>Exception (le message n’a pas été conservé)</translation>
    </message>
    <message>
        <source>Other network error</source>
        <translation>Autre erreur réseau</translation>
    </message>
    <message>
        <source>Unhandled redirection response</source>
        <translation>Réponse de redirection non traitée</translation>
    </message>
    <message>
        <source>Unknown result code or error message</source>
        <translation>Code de résultat ou message d’erreur inconnu</translation>
    </message>
    <message>
        <source>Exception %1: %2</source>
        <translation>Exception %1 : %2</translation>
    </message>
    <message>
        <source>Cannot set source ID to %1. Source ID already set as %2</source>
        <translation>Impossible de définir l’identifiant de source à %1. Il vaut déjà %2</translation>
    </message>
    <message>
        <source>%1: No station assigned</source>
        <translation>%1 : aucune station attribuée</translation>
    </message>
    <message>
        <source>%1: Conversion of field &quot;%2&quot; to text is undefined</source>
        <translation>%1 : la conversion du champ « %2 » en texte n’est pas définie</translation>
    </message>
    <message>
        <source>%1: Field &quot;%2&quot; is not registered as enumerated type</source>
        <translation>%1 : le champ « %2 » n’est pas enregistré comme type énuméré</translation>
    </message>
    <message>
        <source>%1: Do not know how to test field &quot;%2&quot; for null value</source>
        <translation>%1 : impossible de savoir comment tester si le champ « %2 » est vide</translation>
    </message>
    <message>
        <source>Exception</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Socket error</source>
        <translation>Erreur de socket</translation>
    </message>
    <message>
        <source>Http Error</source>
        <translation>Erreur HTTP</translation>
    </message>
    <message>
        <source>Bass error</source>
        <translation>Erreur audio</translation>
    </message>
    <message>
        <source>Redirection failure</source>
        <translation>Échec de la redirection</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>Internal error</source>
        <translation>Erreur interne</translation>
    </message>
</context>
<context>
    <name>TTaskDialog</name>
    <message>
        <source>Task dialog</source>
        <translation>Boîte de dialogue de tâche</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>Less information</source>
        <translation>Moins d&apos;informations</translation>
    </message>
    <message>
        <source>Header</source>
        <translation>En-tête</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenu</translation>
    </message>
</context>
<context>
    <name>TTaskDialogIconView</name>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
</context>
<context>
    <name>TTitleNotifier</name>
    <message>
        <source>Like This Song</source>
        <translation>J&apos;aime ce titre</translation>
    </message>
</context>
<context>
    <name>TVisualLogForm</name>
    <message>
        <source>Quorvanel Radio activity log</source>
        <translation>Journal d&apos;activité de Quorvanel Radio</translation>
    </message>
    <message>
        <source>Activity log</source>
        <translation>Journal d&apos;activité</translation>
    </message>
    <message>
        <source>Log messages</source>
        <translation>Messages du journal</translation>
    </message>
    <message>
        <source>Show Log on Startup</source>
        <translation>Afficher le journal au démarrage</translation>
    </message>
    <message>
        <source>Next Level</source>
        <translation>Niveau suivant</translation>
    </message>
    <message>
        <source>&amp;Level (%1)</source>
        <translation>&amp;Niveau (%1)</translation>
    </message>
    <message>
        <source>Level (%1)</source>
        <translation>Niveau (%1)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TVisualLogModel</name>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
</TS>
