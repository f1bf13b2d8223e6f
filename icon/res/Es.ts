<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Tivora – herramienta de actualización de firmware de impresoras</translation>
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
            <translation>haga clic en "Buscar impresoras"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>¿Seguro que desea eliminar los dispositivos seleccionados?</translation>
        </message>
    </context>
</TS>
