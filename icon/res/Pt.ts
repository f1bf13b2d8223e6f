<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Ferramenta de atualização de firmware de impressoras Tivora</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>Versão da ferramenta:</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N.º da versão do firmware</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Contrato de licença do usuário</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Política de privacidade</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>Mantenha suas impressoras com o firmware atualizado. Todos os direitos reservados.</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>Selecionar tudo nesta página</translation>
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
            <translation>Info. da versão</translation>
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
            <translation>Pesquisando...</translation>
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
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
A lista de impressoras não foi alterada. Repita a última etapa assim que o arquivo puder ser gravado novamente.
Arquivo: %2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>Procurar impressoras</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>Selecione o modo de pesquisa</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>Pesquisa USB</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>Pesquisa IP</translation>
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
            <translation>Número de tentativas da pesquisa SNMP</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>Tempo limite da pesquisa SNMP (segundos)</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>Comunidade SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>Comunidade SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>Nome de usuário SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>Senha SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>Chave privada SNMPv3</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>Pesquisa por intervalo de endereços IP</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>Pesquisa por IP fixo</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>Início do intervalo, parte %1</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>Fim do intervalo, parte %1</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>Endereço fixo, parte %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Inserir</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>Limpar %1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>Adicionar impressora</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Selecionar tudo</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Pesquisar</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Adicionar</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>Impressoras encontradas</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>Selecione pelo menos uma versão do SNMP</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>Insira um endereço IP correto</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>As informações de configuração do SNMPV1 não podem ficar vazias</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>As informações de configuração do SNMPV2 não podem ficar vazias</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>As informações de configuração do SNMPV3 não podem ficar vazias</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>O endereço IP inserido está fora do intervalo; o número máximo de IPs suportados é</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>Pesquisa de impressoras</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>Impressora indisponível</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>Nenhuma impressora encontrada</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>Nenhuma impressora foi adicionada: o arquivo da lista de impressoras %1 não foi encontrado.</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>Configuração concluída</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>O número máximo de impressoras monitoradas foi atingido. Exclua alguma e tente novamente!</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>Impressora já existente</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>Já existe, atualizar?</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>N.º de série</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Selecionar %1</translation>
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
            <translation>Precauções de atualização:</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>Não desligue a energia durante a atualização e mantenha o computador e a impressora ativos.</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>A duração da atualização depende da velocidade do computador e da rede; aguarde, por favor;</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>Nenhuma impressora precisa de atualização</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>Detecte o firmware primeiro</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Cancelado</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>Não foi possível baixar o firmware para estas impressoras: %1</translation>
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
            <source>All</source>
            <translation>Todos</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Status da atualização</translation>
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
            <translation>N.º</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modelo do dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo de conexão</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N.º de série</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versão atual</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nova versão</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Status da atualização</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>Escolher pasta</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>Exportação concluída</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>Não foi possível salvar a pasta de trabalho %1: %2</translation>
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
            <translation>Ferramenta de atualização de firmware de impressoras Tivora</translation>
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
            <translation>Clique em “Procurar impressoras”</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Tem certeza de que deseja excluir os dispositivos selecionados?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>Procurar impressoras</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>Detecção de firmware</translation>
        </message>
        <message>
            <source>About</source>
            <translation>Sobre</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Status da atualização</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Exportar</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Atualizar</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>Por página</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>linhas</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Primeira página</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Página anterior</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Próxima página</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Última página</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>Número da página</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Impressoras</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Selecionar %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>%1 itens no total</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>Nenhum programa para abrir o documento de ajuda foi encontrado. O documento está aqui: %1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>N.º da versão do firmware</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>Data de lançamento:</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>Registro de alterações</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>N.º</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Modelo do dispositivo</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Tipo de conexão</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>N.º de série</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Versão atual</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Nova versão</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>Este sistema não suporta SSL; o serviço de atualização não pode ser acessado.</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>Detectando o firmware... Aguarde, por favor</translation>
        </message>
    </context>
</TS>
