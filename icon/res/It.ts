<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Strumento di aggiornamento firmware stampanti Tivora</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>Versione dello strumento:</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N. versione firmware</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contratto di licenza utente</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Informativa sulla privacy</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>Mantieni aggiornato il firmware delle stampanti. Tutti i diritti riservati.</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>Seleziona tutto in questa pagina</translation>
        </message>
    </context>
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Suggerimento</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Chiudi</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation>Info versione</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>Impossibile raggiungere il servizio di aggiornamento per %1 stampante/i.</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 stampante/i non hanno firmware più recente.</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>Il servizio di aggiornamento ha rifiutato %1 stampante/i: %2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation>Ricerca in corso...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Caricamento...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Nessuna connessione USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Nessuna rete</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Sospensione</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inizializzazione</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Riscaldamento</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Stampa in corso</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Errore critico (interno)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Coperchio anteriore aperto</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Coperchio posteriore aperto</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartuccia non installata</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartuccia non compatibile</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Toner esaurito</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>Il vassoio di alimentazione automatica è senza carta</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>Il vassoio di alimentazione manuale è senza carta</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Alimentazione non riuscita</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Inceppamento in alimentazione</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Inceppamento centrale</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Inceppamento in uscita</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Inceppamento nell'unità fronte-retro</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Errore: formato carta non corrispondente</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Carta non corrispondente</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Tamburo assente</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Tamburo esaurito</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Annullamento</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Errore: formato carta non corrispondente in fronte-retro</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Tamburo non compatibile</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Toner in esaurimento</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>il tamburo sta per esaurirsi</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Il toner residuo è scarso e il tamburo sta per esaurirsi</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Errore sconosciuto</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini non è stato salvato: un altro programma lo tiene bloccato.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini non è stato salvato: non può essere letto.</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini non è stato salvato: non è possibile scriverne una copia nella sua cartella.</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini non è stato salvato: le impostazioni modificate non possono essere scritte.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini non è stato salvato: non può essere sostituito.</translation>
        </message>
    </context>
    <context>
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
L'elenco delle stampanti non è stato modificato. Ripetete l'ultima operazione appena il file potrà di nuovo essere scritto.
File: %2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>Cerca stampanti</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>Seleziona la modalità di ricerca</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>Ricerca USB</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>Ricerca IP</translation>
        </message>
        <message>
            <source>SNMPv1</source>
            <translation>SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2</source>
            <translation>SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3</source>
            <translation>SNMPv3</translation>
        </message>
        <message>
            <source>SNMP search retry count</source>
            <translation>Numero di tentativi di ricerca SNMP</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>Timeout della ricerca SNMP (secondi)</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>Community SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>Community SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>Nome utente SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>Password SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>Chiave privata SNMPv3</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>Ricerca per intervallo di indirizzi IP</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>Ricerca per IP fisso</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>Inizio intervallo, parte %1</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>Fine intervallo, parte %1</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>Indirizzo fisso, parte %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Inserire</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>Cancella %1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>Aggiungi stampante</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleziona tutto</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Cerca</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Aggiungi</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>Stampanti trovate</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>Selezionare almeno una versione SNMP</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>Inserire un indirizzo IP corretto</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>Le informazioni di configurazione SNMPV1 non possono essere vuote</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>Le informazioni di configurazione SNMPV2 non possono essere vuote</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>Le informazioni di configurazione SNMPV3 non possono essere vuote</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>L'indirizzo IP inserito è fuori intervallo; il numero massimo di IP supportati è</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>Ricerca stampanti</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>Stampante non disponibile</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>Nessuna stampante trovata</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>Nessuna stampante aggiunta: il file dell'elenco stampanti %1 non è stato trovato.</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>Configurazione riuscita</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>È stato raggiunto il numero massimo di stampanti monitorate. Eliminarne alcune e riprovare!</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>Stampante già esistente</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>Esiste già, aggiornare?</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>N. di serie</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Seleziona %1</translation>
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation>Per pagina</translation>
        </message>
    </context>
    <context>
        <name>UpgradeSession</name>
        <message>
            <source>Upgrade precautions:</source>
            <translation>Precauzioni per l'aggiornamento:</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>Non scollegare l'alimentazione durante l'aggiornamento e assicurarsi che computer e stampante siano attivi.</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>La durata dell'aggiornamento dipende dalla velocità del computer e della rete, attendere con pazienza;</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>Nessuna stampante da aggiornare</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>Rilevare prima il firmware</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Annullato</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>Impossibile scaricare il firmware per queste stampanti: %1</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Aggiornabile</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Aggiornamento non riuscito</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Ultima versione</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Impossibile aggiornare</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Non rilevato</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Stato sconosciuto</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>In attesa del riavvio</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>All</source>
            <translation>Tutti</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Stato dell'aggiornamento</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Accetto</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contratto di licenza utente</translation>
        </message>
        <message>
            <source>and</source>
            <translation>e</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Informativa sulla privacy</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Avanti</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation>N.</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modello del dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo di connessione</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N. di serie</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versione attuale</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nuova versione</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Stato dell'aggiornamento</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>Scegli cartella</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>Esportazione riuscita</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>Impossibile salvare la cartella di lavoro %1: %2</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>Avanzamento dell'aggiornamento</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>Stampanti di questo aggiornamento</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>Invio %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>In coda</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>In attesa del riavvio</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>Download del firmware in corso, mantenere la connessione di rete...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>In attesa del riavvio delle stampanti... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>La stampante in aggiornamento non può essere annullata. Le stampanti in attesa di aggiornamento verranno annullate e l'annullamento può richiedere molto tempo. Annullare davvero?</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>Annullamento......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation>Occupato</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Annulla</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Strumento di aggiornamento firmware stampanti Tivora</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Guida</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Nessun contenuto,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>Fai clic su «Cerca stampanti»</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Eliminare i dispositivi selezionati?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>Cerca stampanti</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>Rilevamento firmware</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Informazioni</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Stato dell'aggiornamento</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>Elimina</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Esporta</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Aggiorna</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>Per pagina</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>righe</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Prima pagina</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Pagina precedente</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Pagina successiva</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Ultima pagina</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>Numero di pagina</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Stampanti</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Seleziona %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>%1 elementi in totale</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>Nessun programma trovato per aprire il documento di aiuto. Il documento si trova qui: %1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N. versione firmware</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>Data di rilascio:</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>Registro modifiche</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>N.</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modello del dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo di connessione</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N. di serie</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versione attuale</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nuova versione</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>Questo sistema non supporta SSL, il servizio di aggiornamento non è raggiungibile.</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>Rilevamento del firmware... Attendere</translation>
        </message>
    </context>
</TS>
