<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Herramienta de actualización de firmware de impresoras Tivora</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>Versión de la herramienta:</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N.º de versión del firmware</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Acuerdo de licencia de usuario</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>Mantenga sus impresoras con el firmware al día. Todos los derechos reservados.</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>Seleccionar todo en esta página</translation>
        </message>
    </context>
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Aviso</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation>Info. de versión</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>No se pudo contactar con el servicio de actualización para %1 impresora(s).</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 impresora(s) no tienen un firmware más reciente.</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>El servicio de actualización rechazó %1 impresora(s): %2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation>Buscando...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Cargando...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Sin conexión USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Sin red</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Lista</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Reposo</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicializando</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Calentando</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimiendo</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Error crítico (interno)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Cubierta frontal abierta</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Cubierta trasera abierta</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartucho no instalado</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartucho no compatible</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Sin tóner</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>La bandeja de alimentación automática no tiene papel</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>La bandeja de alimentación manual no tiene papel</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Error de alimentación</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Atasco de alimentación</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Atasco en el centro</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Atasco de salida</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Atasco en la unidad dúplex</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Error: el tamaño del papel no coincide</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Papel no coincide</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Sin tambor</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Tambor agotado</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Cancelando</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Error: el tamaño del papel no coincide en la impresión dúplex</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Tambor no compatible</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Poco tóner en el cartucho</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>la vida útil del tambor está por terminar</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Queda poco tóner y la vida útil del tambor está por terminar</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Error desconocido</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini no se ha guardado: otro programa lo mantiene bloqueado.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini no se ha guardado: no se puede leer.</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini no se ha guardado: no se puede escribir una copia en su carpeta.</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini no se ha guardado: no se pueden escribir los ajustes modificados.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini no se ha guardado: no se puede reemplazar.</translation>
        </message>
    </context>
    <context>
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
La lista de impresoras no se ha modificado. Repita su último paso en cuanto se pueda volver a escribir el archivo.
Archivo: %2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>Buscar impresoras</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>Seleccione el modo de búsqueda</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>Búsqueda USB</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>Búsqueda IP</translation>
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
            <translation>Número de reintentos de búsqueda SNMP</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>Tiempo de espera de la búsqueda SNMP (segundos)</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>Comunidad SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>Comunidad SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>Nombre de usuario SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>Contraseña SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>Clave privada SNMPv3</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>Búsqueda por rango de direcciones IP</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>Búsqueda por IP fija</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>Inicio del rango, parte %1</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>Fin del rango, parte %1</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>Dirección fija, parte %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Introducir</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>Borrar %1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>Agregar impresora</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Agregar</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>Impresoras encontradas</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>Seleccione al menos una versión de SNMP</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>Introduzca una dirección IP correcta</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>La información de configuración de SNMPV1 no puede estar vacía</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>La información de configuración de SNMPV2 no puede estar vacía</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>La información de configuración de SNMPV3 no puede estar vacía</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>La dirección IP introducida está fuera de rango; el número máximo de IP admitidas es</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>Búsqueda de impresoras</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>Impresora no disponible</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>No se encontró ninguna impresora</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>No se agregó ninguna impresora: no se encontró el archivo de la lista de impresoras %1.</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>Configuración correcta</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>Se alcanzó el número máximo de impresoras supervisadas. ¡Elimine alguna e inténtelo de nuevo!</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>Impresora ya existente</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>Ya existe, ¿actualizar?</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>N.º de serie</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Seleccionar %1</translation>
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation>Por página</translation>
        </message>
    </context>
    <context>
        <name>UpgradeSession</name>
        <message>
            <source>Upgrade precautions:</source>
            <translation>Precauciones de actualización:</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>No desconecte la alimentación durante la actualización y asegúrese de que el ordenador y la impresora estén activos.</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>La duración de la actualización depende de la velocidad del ordenador y de la red; espere, por favor;</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>Ninguna impresora necesita actualizarse</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>Detecte primero el firmware</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>No se pudo descargar el firmware para estas impresoras: %1</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Actualizable</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Error de actualización</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Última versión</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>No se puede actualizar</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>No detectado</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Estado desconocido</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Esperando el reinicio</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Estado de la actualización</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Acepto</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Acuerdo de licencia de usuario</translation>
        </message>
        <message>
            <source>and</source>
            <translation>y</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Siguiente</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modelo del dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo de conexión</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N.º de serie</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versión actual</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nueva versión</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Estado de la actualización</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>Elegir carpeta</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>Exportación correcta</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>No se pudo guardar el libro %1: %2</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>Progreso de la actualización</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>Impresoras de esta actualización</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>Enviando %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>En cola</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Esperando el reinicio</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>Descargando el firmware, mantenga la red conectada...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>Esperando a que se reinicien las impresoras... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>La impresora que se está actualizando no se puede cancelar. Las impresoras en espera de actualización se cancelarán y la cancelación puede tardar bastante. ¿Seguro que desea cancelar?</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>Cancelando......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation>Ocupado</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Herramienta de actualización de firmware de impresoras Tivora</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ayuda</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Sin contenido,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>Haga clic en «Buscar impresoras»</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>¿Seguro que desea eliminar los dispositivos seleccionados?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>Buscar impresoras</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>Detección de firmware</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Acerca de</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Estado de la actualización</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Actualizar</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>Por página</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>filas</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Primera página</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Página siguiente</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>Número de página</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impresoras</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Seleccionar %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>%1 elementos en total</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>No se encontró ningún programa para abrir el documento de ayuda. El documento está aquí: %1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N.º de versión del firmware</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>Fecha de publicación:</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>Registro de cambios</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modelo del dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo de conexión</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N.º de serie</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versión actual</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nueva versión</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>Este sistema no admite SSL; no se puede acceder al servicio de actualización.</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>Detectando el firmware... Espere, por favor</translation>
        </message>
    </context>
</TS>
