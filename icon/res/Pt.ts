<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation type="unfinished">Tivora – ferramenta de atualização de firmware de impressoras</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>User License Agreement</source>
            <translation type="unfinished">Contrato de licença do usuário</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation type="unfinished">Política de privacidade</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation type="unfinished" />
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
            <translation>OK</translation>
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
            <translation>Fechar</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>Não foi possível contatar o serviço de atualização para %1 impressora(s).</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>%1 impressora(s) não têm firmware mais recente.</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>O serviço de atualização recusou %1 impressora(s): %2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation type="unfinished" />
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
            <translation>Carregando...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Sem conexão USB</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Sem rede</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Pronta</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Suspensão</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Inicializando</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Aquecendo</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Imprimindo</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Erro crítico (interno)</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Tampa frontal aberta</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Tampa traseira aberta</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Cartucho não instalado</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Cartucho incompatível</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Sem toner</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>A bandeja de alimentação automática está sem papel</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>A bandeja de alimentação manual está sem papel</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Falha na alimentação</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Atolamento na alimentação</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Atolamento no meio</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Atolamento na saída</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Atolamento na unidade duplex</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Erro: tamanho do papel incompatível</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Papel incompatível</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Sem cilindro</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Cilindro esgotado</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Cancelando</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Erro: tamanho do papel incompatível na impressão duplex</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Cilindro incompatível</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Pouco toner no cartucho</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>a vida útil do cilindro está chegando ao fim</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>O toner restante está baixo e a vida útil do cilindro está chegando ao fim</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Erro desconhecido</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini não foi salvo: outro programa o mantém bloqueado.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini não foi salvo: não é possível lê-lo.</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini não foi salvo: não é possível gravar uma cópia na pasta dele.</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini não foi salvo: não é possível gravar as configurações alteradas.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini não foi salvo: não é possível substituí-lo.</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select search mode</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>USB search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv2</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMP search retry count</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>IP address range search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range start part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Range end part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>OK</source>
            <translation type="unfinished">OK</translation>
        </message>
        <message>
            <source>Input</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Clear %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add Printer</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select All</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Add</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Found printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer Search</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No printer found</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Already existing printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select %1</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Atualizável</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Falha na atualização</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Versão mais recente</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Não é possível atualizar</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Não detectado</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Estado desconhecido</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Aguardando reinício</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>Upgrade status filter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>All</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Eu concordo</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contrato de licença do usuário</translation>
        </message>
        <message>
            <source>and</source>
            <translation>e</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidade</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Próximo</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>choose Dir</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export succeeded</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>Progresso da atualização</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>Impressoras desta atualização</translation>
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
            <translation>Na fila</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Aguardando reinício</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>Baixando o firmware, mantenha a rede conectada...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>Aguardando o reinício das impressoras... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>A impressora em atualização não pode ser cancelada. As impressoras aguardando atualização serão canceladas, e o cancelamento pode demorar. Tem certeza de que deseja cancelar?</translation>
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
            <translation type="unfinished" />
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
            <translation>Tivora – ferramenta de atualização de firmware de impressoras</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Ajuda</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Sem conteúdo,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>clique em "Procurar impressoras"</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Tem certeza de que deseja excluir os dispositivos selecionados?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware detection</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>About</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade status filter</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Del</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Export</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Upgrade</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Per page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Strip</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>First page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Previous page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Next page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Last page</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Page number</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Printers</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Select %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Version release time:</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Changelog</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>ID</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Device model</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Connect Type</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Serial No.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Current Version</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>New version</source>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
