<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>AboutDialogView</name>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Средство обновления микропрограммы принтеров Tivora</translation>
        </message>
        <message>
            <source>Tool version:</source>
            <translation>Версия программы:</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>Номер версии микропрограммы</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Лицензионное соглашение</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>Keep your printers on current firmware. All rights reserved.</source>
            <translation>Поддерживайте микропрограмму принтеров в актуальном состоянии. Все права защищены.</translation>
        </message>
    </context>
    <context>
        <name>CheckBoxHeader</name>
        <message>
            <source>Select all on this page</source>
            <translation>Выбрать все на этой странице</translation>
        </message>
    </context>
    <context>
        <name>CustomMsgBoxDlg</name>
        <message>
            <source>Tips</source>
            <translation>Подсказка</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>DialogFrame</name>
        <message>
            <source>Close</source>
            <translation>Закрыть</translation>
        </message>
    </context>
    <context>
        <name>FWInformation</name>
        <message>
            <source>Version info.</source>
            <translation>Сведения о версии</translation>
        </message>
    </context>
    <context>
        <name>FirmwareDetection</name>
        <message>
            <source>The upgrade service could not be reached for %1 printer(s).</source>
            <translation>Не удалось связаться со службой обновления для принтеров: %1.</translation>
        </message>
        <message>
            <source>%1 printer(s) have no newer firmware.</source>
            <translation>Для принтеров (%1) нет более новой микропрограммы.</translation>
        </message>
        <message>
            <source>The upgrade service refused %1 printer(s): %2</source>
            <translation>Служба обновления отказала принтерам (%1): %2</translation>
        </message>
    </context>
    <context>
        <name>PrintSearchDialog</name>
        <message>
            <source>Searching...</source>
            <translation>Идёт поиск...</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>PrinterRegistry</name>
        <message>
            <source>Loading now...</source>
            <translation>Загрузка...</translation>
        </message>
    </context>
    <context>
        <name>PrinterStatus</name>
        <message>
            <source>No USB connection</source>
            <translation>Нет USB-подключения</translation>
        </message>
        <message>
            <source>No network</source>
            <translation>Нет сети</translation>
        </message>
        <message>
            <source>Ready</source>
            <translation>Готов</translation>
        </message>
        <message>
            <source>Sleep</source>
            <translation>Спящий режим</translation>
        </message>
        <message>
            <source>Initializing</source>
            <translation>Инициализация</translation>
        </message>
        <message>
            <source>Warming Up</source>
            <translation>Прогрев</translation>
        </message>
        <message>
            <source>Printing</source>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Crit (int) err</source>
            <translation>Критическая (внутренняя) ошибка</translation>
        </message>
        <message>
            <source>Front cover open</source>
            <translation>Открыта передняя крышка</translation>
        </message>
        <message>
            <source>Rear cover open</source>
            <translation>Открыта задняя крышка</translation>
        </message>
        <message>
            <source>Cartridge not installed</source>
            <translation>Картридж не установлен</translation>
        </message>
        <message>
            <source>Cartridge mismatched</source>
            <translation>Несовместимый картридж</translation>
        </message>
        <message>
            <source>Out of toner</source>
            <translation>Закончился тонер</translation>
        </message>
        <message>
            <source>Automatic feeder tray is out of paper</source>
            <translation>В лотке автоматической подачи нет бумаги</translation>
        </message>
        <message>
            <source>Manual feeder tray is out of paper</source>
            <translation>В лотке ручной подачи нет бумаги</translation>
        </message>
        <message>
            <source>Feed Failed</source>
            <translation>Ошибка подачи</translation>
        </message>
        <message>
            <source>Feed Jam</source>
            <translation>Замятие при подаче</translation>
        </message>
        <message>
            <source>Middle Jam</source>
            <translation>Замятие в середине</translation>
        </message>
        <message>
            <source>Exit Jam</source>
            <translation>Замятие на выходе</translation>
        </message>
        <message>
            <source>Duplex unit jam</source>
            <translation>Замятие в модуле двусторонней печати</translation>
        </message>
        <message>
            <source>Printing paper size mismatch error</source>
            <translation>Ошибка: несоответствие формата бумаги</translation>
        </message>
        <message>
            <source>Paper Unmatched</source>
            <translation>Бумага не соответствует</translation>
        </message>
        <message>
            <source>No drum</source>
            <translation>Нет фотобарабана</translation>
        </message>
        <message>
            <source>Out of drum</source>
            <translation>Ресурс фотобарабана исчерпан</translation>
        </message>
        <message>
            <source>Cancelling</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Duplex printing paper size mismatch error</source>
            <translation>Ошибка: несоответствие формата бумаги при двусторонней печати</translation>
        </message>
        <message>
            <source>Drum Units Mismat.</source>
            <translation>Несовместимый фотобарабан</translation>
        </message>
        <message>
            <source>Low toner in cartridge</source>
            <translation>Мало тонера в картридже</translation>
        </message>
        <message>
            <source>life of the drum unit will come to an end</source>
            <translation>ресурс фотобарабана скоро закончится</translation>
        </message>
        <message>
            <source>Toner remainder of toner cartridge is low and life of the drum unit will come to an end</source>
            <translation>Тонер заканчивается, и ресурс фотобарабана скоро закончится</translation>
        </message>
        <message>
            <source>Unknown error</source>
            <translation>Неизвестная ошибка</translation>
        </message>
    </context>
    <context>
        <name>RegistryFile</name>
        <message>
            <source>print.ini was not saved: another program keeps it locked.</source>
            <translation>print.ini не сохранён: другая программа держит его заблокированным.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be read.</source>
            <translation>print.ini не сохранён: его не удаётся прочитать.</translation>
        </message>
        <message>
            <source>print.ini was not saved: no copy of it can be written in its folder.</source>
            <translation>print.ini не сохранён: в его папку не удаётся записать копию.</translation>
        </message>
        <message>
            <source>print.ini was not saved: the changed settings cannot be written.</source>
            <translation>print.ini не сохранён: изменённые настройки не удаётся записать.</translation>
        </message>
        <message>
            <source>print.ini was not saved: it cannot be replaced.</source>
            <translation>print.ini не сохранён: его не удаётся заменить.</translation>
        </message>
    </context>
    <context>
        <name>RegistryRefusalNotice</name>
        <message>
            <source>%1
The printer list was not changed. Repeat your last step once the file can be written again.
File: %2</source>
            <translation>%1
Список принтеров не изменён. Повторите последнее действие, когда файл снова станет доступен для записи.
Файл: %2</translation>
        </message>
    </context>
    <context>
        <name>SearchConfigView</name>
        <message>
            <source>Search for printers</source>
            <translation>Поиск принтеров</translation>
        </message>
        <message>
            <source>Select search mode</source>
            <translation>Выберите способ поиска</translation>
        </message>
        <message>
            <source>USB search</source>
            <translation>Поиск по USB</translation>
        </message>
        <message>
            <source>IP search</source>
            <translation>Поиск по IP</translation>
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
            <translation>Число повторов поиска SNMP</translation>
        </message>
        <message>
            <source>SNMP search timeout time (seconds)</source>
            <translation>Время ожидания поиска SNMP (секунды)</translation>
        </message>
        <message>
            <source>SNMPv1 community</source>
            <translation>Сообщество SNMPv1</translation>
        </message>
        <message>
            <source>SNMPv2 community</source>
            <translation>Сообщество SNMPv2</translation>
        </message>
        <message>
            <source>SNMPv3 user name</source>
            <translation>Имя пользователя SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 password</source>
            <translation>Пароль SNMPv3</translation>
        </message>
        <message>
            <source>SNMPv3 private key</source>
            <translation>Закрытый ключ SNMPv3</translation>
        </message>
        <message>
            <source>IP address range search</source>
            <translation>Поиск по диапазону IP-адресов</translation>
        </message>
        <message>
            <source>Fixed IP search</source>
            <translation>Поиск по заданному IP-адресу</translation>
        </message>
        <message>
            <source>Range start part %1</source>
            <translation>Начало диапазона, часть %1</translation>
        </message>
        <message>
            <source>Range end part %1</source>
            <translation>Конец диапазона, часть %1</translation>
        </message>
        <message>
            <source>Fixed address part %1</source>
            <translation>Заданный адрес, часть %1</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>ОК</translation>
        </message>
        <message>
            <source>Input</source>
            <translation>Введите</translation>
        </message>
        <message>
            <source>Clear %1</source>
            <translation>Очистить: %1</translation>
        </message>
        <message>
            <source>Add Printer</source>
            <translation>Добавить принтер</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Выбрать все</translation>
        </message>
        <message>
            <source>Search</source>
            <translation>Поиск</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Добавить</translation>
        </message>
        <message>
            <source>Found printers</source>
            <translation>Найденные принтеры</translation>
        </message>
        <message>
            <source>Please select at least one SNMP version</source>
            <translation>Выберите хотя бы одну версию SNMP</translation>
        </message>
        <message>
            <source>Please enter the correct IP address</source>
            <translation>Введите правильный IP-адрес</translation>
        </message>
        <message>
            <source>SNMPV1 configuration information cannot be empty</source>
            <translation>Параметры SNMPV1 не могут быть пустыми</translation>
        </message>
        <message>
            <source>SNMPV2 configuration information cannot be empty</source>
            <translation>Параметры SNMPV2 не могут быть пустыми</translation>
        </message>
        <message>
            <source>SNMPV3 configuration information cannot be empty</source>
            <translation>Параметры SNMPV3 не могут быть пустыми</translation>
        </message>
        <message>
            <source>The IP address you entered is out of range, and the maximum number of IPs supported is</source>
            <translation>Введённый IP-адрес вне допустимого диапазона; максимальное число поддерживаемых IP-адресов:</translation>
        </message>
        <message>
            <source>Printer Search</source>
            <translation>Поиск принтеров</translation>
        </message>
        <message>
            <source>Printer unavailable</source>
            <translation>Принтер недоступен</translation>
        </message>
        <message>
            <source>No printer found</source>
            <translation>Принтеры не найдены</translation>
        </message>
        <message>
            <source>No printer was added: the printer list file %1 was not found.</source>
            <translation>Принтеры не добавлены: файл списка принтеров %1 не найден.</translation>
        </message>
        <message>
            <source>Configuration succeeded</source>
            <translation>Настройка выполнена</translation>
        </message>
        <message>
            <source>The maximum number of monitored printers has been reached. Please delete and try again!</source>
            <translation>Достигнуто максимальное число отслеживаемых принтеров. Удалите лишние и повторите попытку!</translation>
        </message>
        <message>
            <source>Already existing printers</source>
            <translation>Принтер уже существует</translation>
        </message>
        <message>
            <source>Already exist, update or not?</source>
            <translation>Уже существует. Обновить?</translation>
        </message>
    </context>
    <context>
        <name>SearchResultDlg</name>
        <message>
            <source>Serial No.</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Выбрать %1</translation>
        </message>
    </context>
    <context>
        <name>SelectItem</name>
        <message>
            <source>Per page</source>
            <translation>На странице</translation>
        </message>
    </context>
    <context>
        <name>UpgradeSession</name>
        <message>
            <source>Upgrade precautions:</source>
            <translation>Меры предосторожности при обновлении:</translation>
        </message>
        <message>
            <source>Do not disconnect the power during the upgrade, and ensure the computer and printer are in wake-up state.</source>
            <translation>Не отключайте питание во время обновления; компьютер и принтер должны оставаться в рабочем режиме.</translation>
        </message>
        <message>
            <source>The upgrade duration is affected by the computer processing speed and network speed, please wait patiently;</source>
            <translation>Длительность обновления зависит от скорости компьютера и сети, пожалуйста, подождите;</translation>
        </message>
        <message>
            <source>No printers need updating</source>
            <translation>Нет принтеров, требующих обновления</translation>
        </message>
        <message>
            <source>Please detect the firmware first</source>
            <translation>Сначала проверьте наличие микропрограммы</translation>
        </message>
        <message>
            <source>Cancelled</source>
            <translation>Отменено</translation>
        </message>
        <message>
            <source>No firmware could be downloaded for these printers: %1</source>
            <translation>Не удалось загрузить микропрограмму для принтеров: %1</translation>
        </message>
    </context>
    <context>
        <name>UpgradeState</name>
        <message>
            <source>Upgradable</source>
            <translation>Доступно обновление</translation>
        </message>
        <message>
            <source>Upgrade failed</source>
            <translation>Ошибка обновления</translation>
        </message>
        <message>
            <source>Latest version</source>
            <translation>Последняя версия</translation>
        </message>
        <message>
            <source>Failed to upgrade</source>
            <translation>Обновление невозможно</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Не проверено</translation>
        </message>
        <message>
            <source>Unknown status</source>
            <translation>Неизвестное состояние</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Ожидание перезапуска</translation>
        </message>
    </context>
    <context>
        <name>UpgradeStatusView</name>
        <message>
            <source>All</source>
            <translation>Все</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Состояние обновления</translation>
        </message>
    </context>
    <context>
        <name>UserLicenseDialog</name>
        <message>
            <source>I agree</source>
            <translation>Я согласен</translation>
        </message>
        <message>
            <source>User License Agreement</source>
            <translation>Лицензионное соглашение</translation>
        </message>
        <message>
            <source>and</source>
            <translation>и</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <translation>Политика конфиденциальности</translation>
        </message>
        <message>
            <source>Next</source>
            <translation>Далее</translation>
        </message>
    </context>
    <context>
        <name>WorkbookExport</name>
        <message>
            <source>ID</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Модель устройства</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Тип подключения</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Текущая версия</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Новая версия</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Состояние обновления</translation>
        </message>
        <message>
            <source>choose Dir</source>
            <translation>Выберите папку</translation>
        </message>
        <message>
            <source>Export succeeded</source>
            <translation>Экспорт выполнен</translation>
        </message>
        <message>
            <source>The workbook %1 could not be saved: %2</source>
            <translation>Не удалось сохранить книгу %1: %2</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogForUpgrade</name>
        <message>
            <source>Upgrade progress</source>
            <translation>Ход обновления</translation>
        </message>
        <message>
            <source>Printers of this upgrade</source>
            <translation>Принтеры этого обновления</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Sending %1 %</source>
            <translation>Отправка %1 %</translation>
        </message>
        <message>
            <source>Queued</source>
            <translation>В очереди</translation>
        </message>
        <message>
            <source>Waiting for restart</source>
            <translation>Ожидание перезапуска</translation>
        </message>
        <message>
            <source>Downloading firmware, please keep the network connected...</source>
            <translation>Загрузка микропрограммы, не отключайтесь от сети...</translation>
        </message>
        <message>
            <source>Waiting for printers to restart... %1/%2</source>
            <translation>Ожидание перезапуска принтеров... %1/%2</translation>
        </message>
        <message>
            <source>The printer being upgraded cannot be canceled. Printers waiting for upgrade will be canceled, and the cancellation may take a long time. Are you sure you want to cancel?</source>
            <translation>Обновление принтера, которое уже идёт, отменить нельзя. Принтеры, ожидающие обновления, будут отменены; отмена может занять много времени. Отменить?</translation>
        </message>
        <message>
            <source>Canceling......</source>
            <translation>Отмена......</translation>
        </message>
    </context>
    <context>
        <name>loadingDialogView</name>
        <message>
            <source>Busy</source>
            <translation>Занято</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Отмена</translation>
        </message>
    </context>
    <context>
        <name>mainView</name>
        <message>
            <source>Tivora Printer Firmware Upgrade Tool</source>
            <translation>Средство обновления микропрограммы принтеров Tivora</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Справка</translation>
        </message>
        <message>
            <source>No content,</source>
            <translation>Нет содержимого,</translation>
        </message>
        <message>
            <source>Click "Search for Printers"</source>
            <translation>Нажмите «Поиск принтеров»</translation>
        </message>
        <message>
            <source>Are you sure you want to delete the selected devices?</source>
            <translation>Удалить выбранные устройства?</translation>
        </message>
        <message>
            <source>Search for printers</source>
            <translation>Поиск принтеров</translation>
        </message>
        <message>
            <source>Firmware detection</source>
            <translation>Проверка микропрограммы</translation>
        </message>
        <message>
            <source>About</source>
            <translation>О программе</translation>
        </message>
        <message>
            <source>Upgrade status</source>
            <translation>Состояние обновления</translation>
        </message>
        <message>
            <source>Del</source>
            <translation>Удалить</translation>
        </message>
        <message>
            <source>Export</source>
            <translation>Экспорт</translation>
        </message>
        <message>
            <source>Upgrade</source>
            <translation>Обновить</translation>
        </message>
        <message>
            <source>Per page</source>
            <translation>На странице</translation>
        </message>
        <message>
            <source>Strip</source>
            <translation>строк</translation>
        </message>
        <message>
            <source>First page</source>
            <translation>Первая страница</translation>
        </message>
        <message>
            <source>Previous page</source>
            <translation>Предыдущая страница</translation>
        </message>
        <message>
            <source>Next page</source>
            <translation>Следующая страница</translation>
        </message>
        <message>
            <source>Last page</source>
            <translation>Последняя страница</translation>
        </message>
        <message>
            <source>Page number</source>
            <translation>Номер страницы</translation>
        </message>
        <message>
            <source>Printers</source>
            <translation>Принтеры</translation>
        </message>
        <message>
            <source>Select %1</source>
            <translation>Выбрать %1</translation>
        </message>
        <message>
            <source>Total %1 item of data</source>
            <translation>Всего записей: %1</translation>
        </message>
        <message>
            <source>No program to open the help document was found. The document is here: %1</source>
            <translation>Не найдена программа для открытия справки. Документ находится здесь: %1</translation>
        </message>
        <message>
            <source>Firmware version No.</source>
            <translation>Номер версии микропрограммы</translation>
        </message>
        <message>
            <source>Version release time:</source>
            <translation>Дата выпуска версии:</translation>
        </message>
        <message>
            <source>Changelog</source>
            <translation>Список изменений</translation>
        </message>
        <message>
            <source>ID</source>
            <translation>№</translation>
        </message>
        <message>
            <source>Device model</source>
            <translation>Модель устройства</translation>
        </message>
        <message>
            <source>Connect Type</source>
            <translation>Тип подключения</translation>
        </message>
        <message>
            <source>Serial No.</source>
            <translation>Серийный номер</translation>
        </message>
        <message>
            <source>Current Version</source>
            <translation>Текущая версия</translation>
        </message>
        <message>
            <source>New version</source>
            <translation>Новая версия</translation>
        </message>
        <message>
            <source>This system does not support SSL, the upgrade service cannot be reached.</source>
            <translation>Эта система не поддерживает SSL, служба обновления недоступна.</translation>
        </message>
        <message>
            <source>Detecting firmware... Please wait patiently</source>
            <translation>Проверка микропрограммы... Пожалуйста, подождите</translation>
        </message>
    </context>
</TS>
