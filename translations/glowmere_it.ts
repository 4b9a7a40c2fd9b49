<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Glowmere</name>
    <message>
        <location filename="../src/bus/BusAdaptor.cpp" line="39"/>
        <source>The property %1 can only be read.</source>
        <translation>La proprietà %1 è di sola lettura.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="46"/>
        <source>%1 has no input source to switch.</source>
        <translation>%1 non ha un ingresso da cambiare.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="52"/>
        <source>%1 has no input 0x%2.</source>
        <translation>%1 non ha l&apos;ingresso 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="132"/>
        <source>A change in percent is a finite number.</source>
        <translation>Una variazione in percentuale è un numero finito.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="177"/>
        <source>No display has the feature 0x%1.</source>
        <translation>Nessuno schermo ha la funzione 0x%1.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="248"/>
        <source>%1 does not know its input for this computer yet.</source>
        <translation>%1 non conosce ancora il suo ingresso per questo computer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="252"/>
        <source>%1 is already returning to this computer.</source>
        <translation>%1 sta già tornando a questo computer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="262"/>
        <source>The return of %1 to this computer was replaced by another input choice.</source>
        <translation>Il ritorno di %1 a questo computer è stato sostituito da un&apos;altra scelta di ingresso.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="270"/>
        <source>%1 did not return to this computer&apos;s input.</source>
        <translation>%1 non è tornato all&apos;ingresso di questo computer.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayCommands.cpp" line="279"/>
        <source>%1 has no DDC/CI connection to read.</source>
        <translation>%1 non ha un collegamento DDC/CI da leggere.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="54"/>
        <source>%1 has no feature 0x%2.</source>
        <translation>%1 non ha la funzione 0x%2.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="89"/>
        <source>%1 of %2 can only be read.</source>
        <translation>%1 di %2 è di sola lettura.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="101"/>
        <source>%1 is not one of the values of %2 on %3.</source>
        <translation>%1 non è uno dei valori di %2 su %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="106"/>
        <source>%1 is over the maximum %2 of %3 on %4.</source>
        <translation>%1 supera il massimo %2 di %3 su %4.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="128"/>
        <location filename="../src/bus/DisplayFeatures.cpp" line="155"/>
        <source>%1 of %2 is not a level; set one of its values instead.</source>
        <translation>%1 di %2 non è un livello; imposta invece uno dei suoi valori.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="133"/>
        <source>The current %1 of %2 is not known yet.</source>
        <translation>Il valore attuale di %1 di %2 non è ancora noto.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayFeatures.cpp" line="144"/>
        <source>%1 is not a percentage from 0 to 100.</source>
        <translation>%1 non è una percentuale da 0 a 100.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="29"/>
        <location filename="../src/model/ExternalDisplayInputs.cpp" line="72"/>
        <source>Input 0x</source>
        <translation>Ingresso 0x</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="147"/>
        <source>The control mode is one of &quot;automatic&quot;, &quot;ddc&quot; and &quot;software&quot;.</source>
        <translation>La modalità di controllo è una tra &quot;automatic&quot;, &quot;ddc&quot; e &quot;software&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/DisplayObject.cpp" line="160"/>
        <source>%1 is no longer connected.</source>
        <translation>%1 non è più collegato.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="23"/>
        <source>%1 is outside the linked brightness&apos;s range of 0 to 1.</source>
        <translation>%1 è fuori dall&apos;intervallo della luminosità collegata, da 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="32"/>
        <source>%1 is still reading its settings; try again in a moment.</source>
        <translation>%1 sta ancora leggendo le sue impostazioni; riprova tra un momento.</translation>
    </message>
    <message>
        <location filename="../src/bus/LinkedMethods.cpp" line="60"/>
        <location filename="../src/bus/RootObject.cpp" line="244"/>
        <source>%1 is not a change from -100 to 100 percent.</source>
        <translation>%1 non è una variazione da -100 a 100 percento.</translation>
    </message>
    <message>
        <location filename="../src/bus/PauseMethods.cpp" line="28"/>
        <source>A pause lasts an &quot;hour&quot;, until &quot;tomorrow&quot; or until &quot;resumed&quot;, not &quot;%1&quot;.</source>
        <translation>Una pausa dura &quot;hour&quot;, fino a &quot;tomorrow&quot; o fino a &quot;resumed&quot;, non &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="32"/>
        <source>It is gone.</source>
        <translation>Non esiste più.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="50"/>
        <source>%1 is of type %2, not %3.</source>
        <translation>%1 è di tipo %2, non %3.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="68"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="99"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="125"/>
        <source>No interface %1 here.</source>
        <translation>Qui non c&apos;è l&apos;interfaccia %1.</translation>
    </message>
    <message>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="75"/>
        <location filename="../src/bus/PropertiesAdaptor.cpp" line="107"/>
        <source>No property %1 in %2.</source>
        <translation>Nessuna proprietà %1 in %2.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="149"/>
        <source>No display shows a brightness to link.</source>
        <translation>Nessuno schermo mostra una luminosità da collegare.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="155"/>
        <source>This computer has no built-in display to control.</source>
        <translation>Questo computer non ha uno schermo integrato da controllare.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="174"/>
        <source>The built-in brightness is a number from 0 to 1.</source>
        <translation>La luminosità integrata è un numero da 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="179"/>
        <source>%1 is outside the built-in brightness&apos;s range of 0 to 1.</source>
        <translation>%1 è fuori dall&apos;intervallo della luminosità integrata, da 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="184"/>
        <source>The built-in display&apos;s brightness can&apos;t be set.</source>
        <translation>Non è possibile impostare la luminosità dello schermo integrato.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="197"/>
        <source>The linked brightness is a number from 0 to 1.</source>
        <translation>La luminosità collegata è un numero da 0 a 1.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="209"/>
        <source>Glowmere is still starting.</source>
        <translation>Glowmere si sta ancora avviando.</translation>
    </message>
    <message>
        <location filename="../src/bus/RootObject.cpp" line="237"/>
        <source>&quot;%1&quot; is neither a feature&apos;s name nor a VCP code.</source>
        <translation>&quot;%1&quot; non è né il nome di una funzione né un codice VCP.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="42"/>
        <source>There is no scene &quot;%1&quot;.</source>
        <translation>Non c&apos;è nessuna scena &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="64"/>
        <source>That name cannot be a scene&apos;s.</source>
        <translation>Questo nome non può essere quello di una scena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="71"/>
        <source>No display is connected to save a scene of.</source>
        <translation>Nessuno schermo collegato di cui salvare una scena.</translation>
    </message>
    <message>
        <location filename="../src/bus/SceneMethods.cpp" line="76"/>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="79"/>
        <source>There are as many scenes as can be kept; delete one to save another.</source>
        <translation>Ci sono già tutte le scene che si possono conservare; eliminane una per salvarne un&apos;altra.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="65"/>
        <source>&quot;%1&quot; is neither &quot;up&quot; nor &quot;down&quot;.</source>
        <translation>&quot;%1&quot; non è né &quot;up&quot; né &quot;down&quot;.</translation>
    </message>
    <message>
        <location filename="../src/bus/StepMethods.cpp" line="68"/>
        <source>&quot;%1&quot; is neither &quot;pointer&quot; nor &quot;all&quot;.</source>
        <translation>&quot;%1&quot; non è né &quot;pointer&quot; né &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="71"/>
        <source>unknown option &quot;%1&quot;</source>
        <translation>opzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="95"/>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="96"/>
        <source>wrong number of arguments for %1</source>
        <translation>numero di argomenti errato per %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/Ctl.cpp" line="106"/>
        <source>there is no session bus to reach Glowmere on</source>
        <translation>non c&apos;è un bus di sessione per raggiungere Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="21"/>
        <source>Glowmere is not running, and D-Bus could not start it.</source>
        <translation>Glowmere non è in esecuzione e D-Bus non è riuscito ad avviarlo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="25"/>
        <source>That display is no longer connected.</source>
        <translation>Quello schermo non è più collegato.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="30"/>
        <source>Glowmere did not answer in time.</source>
        <translation>Glowmere non ha risposto in tempo.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlBus.cpp" line="77"/>
        <source>Glowmere gave an empty answer.</source>
        <translation>Glowmere ha dato una risposta vuota.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="175"/>
        <source>skipped %1 %2: %3</source>
        <translation>saltato %1 %2: %3</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="182"/>
        <source>no display took it</source>
        <translation>nessuno schermo l&apos;ha accettato</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="198"/>
        <source>%1 has no feature %2.</source>
        <translation>%1 non ha la funzione %2.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="231"/>
        <location filename="../src/ctl/CtlCommands.cpp" line="326"/>
        <source>unknown feature &quot;%1&quot;</source>
        <translation>funzione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="277"/>
        <source>output off</source>
        <translation>uscita spenta</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="300"/>
        <source>&quot;%1&quot; is not a linked brightness: use 40%, +10% or 0.4</source>
        <translation>&quot;%1&quot; non è una luminosità collegata: usa 40%, +10% o 0.4</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="319"/>
        <source>set takes DISPLAY FEATURE VALUE, or linked VALUE</source>
        <translation>set richiede DISPLAY FEATURE VALUE, oppure linked VALUE</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="333"/>
        <source>&quot;%1&quot; is not a value: use 40, +10, -10, 40% or 0x11</source>
        <translation>&quot;%1&quot; non è un valore: usa 40, +10, -10, 40% o 0x11</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="380"/>
        <source>%1 has no input &quot;%2&quot;.</source>
        <translation>%1 non ha l&apos;ingresso &quot;%2&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="406"/>
        <source>output is &quot;on&quot; or &quot;off&quot;, not &quot;%1&quot;</source>
        <translation>output è &quot;on&quot; o &quot;off&quot;, non &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="432"/>
        <source>%1 is back on this computer&apos;s input</source>
        <translation>%1 è tornato all&apos;ingresso di questo computer</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="460"/>
        <source>&quot;%1&quot; is not a brightness: use 70%, +10% or 0.7</source>
        <translation>&quot;%1&quot; non è una luminosità: usa 70%, +10% o 0.7</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="483"/>
        <source>scene takes list, apply NAME or save NAME</source>
        <translation>scene richiede list, apply NAME o save NAME</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="522"/>
        <source>not connected, skipped: %1</source>
        <translation>non collegati, saltati: %1</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="549"/>
        <source>pause takes 1h, tomorrow, on or off, not &quot;%1&quot;</source>
        <translation>pause richiede 1h, tomorrow, on o off, non &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="581"/>
        <source>sun takes --date YYYY-MM-DD and --at LAT,LON</source>
        <translation>sun richiede --date YYYY-MM-DD e --at LAT,LON</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="605"/>
        <source>step takes up or down</source>
        <translation>step richiede up o down</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlCommands.cpp" line="617"/>
        <source>step does not take &quot;%1&quot;</source>
        <translation>step non accetta &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="29"/>
        <source>No display matches &quot;%1&quot;.</source>
        <translation>Nessuno schermo corrisponde a &quot;%1&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="40"/>
        <source>&quot;%1&quot; could mean more than one display: %2. Name one by its index or key, or use &quot;all&quot;.</source>
        <translation>&quot;%1&quot; potrebbe indicare più di uno schermo: %2. Indicane uno con il suo indice o la sua chiave, oppure usa &quot;all&quot;.</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="64"/>
        <source>DISPLAY is empty: give an index from &quot;list&quot;, a key, a name or &quot;all&quot;</source>
        <translation>DISPLAY è vuoto: indica un indice da &quot;list&quot;, una chiave, un nome o &quot;all&quot;</translation>
    </message>
    <message>
        <location filename="../src/ctl/CtlSelection.cpp" line="72"/>
        <source>There is no display to act on.</source>
        <translation>Non c&apos;è nessuno schermo su cui agire.</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="23"/>
        <source>Native</source>
        <translation>Nativa</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="32"/>
        <source>User 1</source>
        <translation>Utente 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="33"/>
        <source>User 2</source>
        <translation>Utente 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="34"/>
        <source>User 3</source>
        <translation>Utente 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="44"/>
        <source>No scaling</source>
        <translation>Nessun ridimensionamento</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="45"/>
        <source>Full screen</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="46"/>
        <source>Max vertical</source>
        <translation>Massimo verticale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="47"/>
        <source>Max horizontal</source>
        <translation>Massimo orizzontale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="48"/>
        <source>Max vertical, no distortion</source>
        <translation>Massimo verticale, senza distorsione</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="49"/>
        <source>Max horizontal, no distortion</source>
        <translation>Massimo orizzontale, senza distorsione</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="51"/>
        <source>Non-linear</source>
        <translation>Non lineare</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Muted</source>
        <translation>Muto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="57"/>
        <source>Sound on</source>
        <translation>Audio attivo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="61"/>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Disabled</source>
        <translation>Disattivato</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="65"/>
        <source>Enabled</source>
        <translation>Attivato</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="70"/>
        <source>Chinese (Trad.)</source>
        <translation>Cinese (trad.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="71"/>
        <source>English</source>
        <translation>Inglese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="72"/>
        <source>French</source>
        <translation>Francese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="73"/>
        <source>German</source>
        <translation>Tedesco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="74"/>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="75"/>
        <source>Japanese</source>
        <translation>Giapponese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="76"/>
        <source>Korean</source>
        <translation>Coreano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="77"/>
        <source>Portuguese (PT)</source>
        <translation>Portoghese (PT)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="78"/>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="79"/>
        <source>Spanish</source>
        <translation>Spagnolo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="80"/>
        <source>Swedish</source>
        <translation>Svedese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="81"/>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="82"/>
        <source>Chinese (Simpl.)</source>
        <translation>Cinese (sempl.)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="83"/>
        <source>Portuguese (BR)</source>
        <translation>Portoghese (BR)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="84"/>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="85"/>
        <source>Bulgarian</source>
        <translation>Bulgaro</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="86"/>
        <source>Croatian</source>
        <translation>Croato</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="87"/>
        <source>Czech</source>
        <translation>Ceco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="88"/>
        <source>Danish</source>
        <translation>Danese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="89"/>
        <source>Dutch</source>
        <translation>Olandese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="90"/>
        <source>Estonian</source>
        <translation>Estone</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="91"/>
        <source>Finnish</source>
        <translation>Finlandese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="92"/>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="93"/>
        <source>Hebrew</source>
        <translation>Ebraico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="95"/>
        <source>Hungarian</source>
        <translation>Ungherese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="96"/>
        <source>Latvian</source>
        <translation>Lettone</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="97"/>
        <source>Lithuanian</source>
        <translation>Lituano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="98"/>
        <source>Norwegian</source>
        <translation>Norvegese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="99"/>
        <source>Polish</source>
        <translation>Polacco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="100"/>
        <source>Romanian</source>
        <translation>Rumeno</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="101"/>
        <source>Serbian</source>
        <translation>Serbo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="102"/>
        <source>Slovak</source>
        <translation>Slovacco</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="103"/>
        <source>Slovenian</source>
        <translation>Sloveno</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="104"/>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="105"/>
        <source>Ukrainian</source>
        <translation>Ucraino</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="106"/>
        <source>Vietnamese</source>
        <translation>Vietnamita</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="112"/>
        <source>On</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="52"/>
        <source>Off</source>
        <translation>Spento</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="113"/>
        <source>Suspended</source>
        <translation>Sospeso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="114"/>
        <source>Off (button)</source>
        <translation>Spento (pulsante)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="120"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="121"/>
        <source>Productivity</source>
        <translation>Produttività</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="122"/>
        <source>Mixed</source>
        <translation>Misto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="123"/>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="124"/>
        <source>User</source>
        <translation>Utente</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="125"/>
        <source>Games</source>
        <translation>Giochi</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="126"/>
        <source>Sports</source>
        <translation>Sport</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="127"/>
        <source>Professional</source>
        <translation>Professionale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="128"/>
        <source>Standard (intermediate)</source>
        <translation>Standard (intermedio)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="129"/>
        <source>Standard (long)</source>
        <translation>Standard (lungo)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="131"/>
        <source>Dynamic contrast</source>
        <translation>Contrasto dinamico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="143"/>
        <source>Restore factory defaults</source>
        <translation>Ripristina impostazioni di fabbrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="145"/>
        <source>Restore brightness and contrast</source>
        <translation>Ripristina luminosità e contrasto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="147"/>
        <source>Restore geometry</source>
        <translation>Ripristina geometria</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="148"/>
        <source>Restore factory colors</source>
        <translation>Ripristina colori di fabbrica</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="150"/>
        <source>Color temperature</source>
        <translation>Temperatura colore</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="152"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="45"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="57"/>
        <location filename="../src/ui/osd/LevelPanel.cpp" line="34"/>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="153"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="47"/>
        <source>Contrast</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="154"/>
        <source>Color preset</source>
        <translation>Preimpostazione colore</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="156"/>
        <source>Red gain</source>
        <translation>Guadagno rosso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="157"/>
        <source>Green gain</source>
        <translation>Guadagno verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="158"/>
        <source>Blue gain</source>
        <translation>Guadagno blu</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="160"/>
        <source>Auto color</source>
        <translation>Colore automatico</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="161"/>
        <source>Horizontal position</source>
        <translation>Posizione orizzontale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="163"/>
        <source>Vertical position</source>
        <translation>Posizione verticale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="165"/>
        <source>Clock phase</source>
        <translation>Fase del clock</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="166"/>
        <source>Red saturation</source>
        <translation>Saturazione rosso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="167"/>
        <source>Yellow saturation</source>
        <translation>Saturazione giallo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="169"/>
        <source>Green saturation</source>
        <translation>Saturazione verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="171"/>
        <source>Cyan saturation</source>
        <translation>Saturazione ciano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="173"/>
        <source>Blue saturation</source>
        <translation>Saturazione blu</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="175"/>
        <source>Magenta saturation</source>
        <translation>Saturazione magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="177"/>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="51"/>
        <source>Input</source>
        <translation>Ingresso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="179"/>
        <source>Red black level</source>
        <translation>Livello del nero rosso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="181"/>
        <source>Green black level</source>
        <translation>Livello del nero verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="183"/>
        <source>Blue black level</source>
        <translation>Livello del nero blu</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="185"/>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="186"/>
        <source>Scaling</source>
        <translation>Ridimensionamento</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="187"/>
        <source>Sharpness</source>
        <translation>Nitidezza</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="188"/>
        <source>Saturation</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="189"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Mute</source>
        <translation>Silenzia</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="190"/>
        <source>Treble</source>
        <translation>Alti</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="191"/>
        <source>Hue</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="192"/>
        <source>Bass</source>
        <translation>Bassi</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="193"/>
        <source>Balance</source>
        <translation>Bilanciamento</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="194"/>
        <source>Red hue</source>
        <translation>Tonalità rosso</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="195"/>
        <source>Yellow hue</source>
        <translation>Tonalità giallo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="196"/>
        <source>Green hue</source>
        <translation>Tonalità verde</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="197"/>
        <source>Cyan hue</source>
        <translation>Tonalità ciano</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="198"/>
        <source>Blue hue</source>
        <translation>Tonalità blu</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="199"/>
        <source>Magenta hue</source>
        <translation>Tonalità magenta</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="200"/>
        <source>Orientation</source>
        <translation>Orientamento</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="202"/>
        <source>Vertical frequency</source>
        <translation>Frequenza verticale</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="204"/>
        <source>Usage hours</source>
        <translation>Ore di utilizzo</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="206"/>
        <source>On-screen menu (OSD)</source>
        <translation>Menu a schermo (OSD)</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="208"/>
        <source>OSD language</source>
        <translation>Lingua dell&apos;OSD</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="210"/>
        <source>Power</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="211"/>
        <source>Picture mode</source>
        <translation>Modalità immagine</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="222"/>
        <source>Composite 1</source>
        <translation>Composito 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="223"/>
        <source>Composite 2</source>
        <translation>Composito 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="229"/>
        <source>Component 1</source>
        <translation>Componente 1</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="230"/>
        <source>Component 2</source>
        <translation>Componente 2</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="231"/>
        <source>Component 3</source>
        <translation>Componente 3</translation>
    </message>
    <message>
        <location filename="../src/ddc/MCCS.cpp" line="270"/>
        <source>Vendor 0x</source>
        <translation>Produttore 0x</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="10"/>
        <source>Main</source>
        <translation>Principale</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="12"/>
        <source>Picture</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="14"/>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="16"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="18"/>
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="20"/>
        <source>Info</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <location filename="../src/ddc/VCPInfo.cpp" line="22"/>
        <source>Vendor specific</source>
        <translation>Specifico del produttore</translation>
    </message>
    <message>
        <location filename="../src/manager/AmbientLight.cpp" line="88"/>
        <source>Not followed: the light sensor reports in %1, not in lux.</source>
        <translation>Non seguito: il sensore di luce misura in %1, non in lux.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="22"/>
        <source>This computer&apos;s only active display can&apos;t be turned off.</source>
        <translation>L&apos;unico schermo attivo di questo computer non può essere spento.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="43"/>
        <source>The window server refused to turn the output off for %1.</source>
        <translation>Il server grafico ha rifiutato di spegnere l&apos;uscita per %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerOutputs.cpp" line="77"/>
        <source>Couldn&apos;t turn %1 back on. If it was disconnected, plug the cable back in.</source>
        <translation>Impossibile riaccendere %1. Se è stato scollegato, ricollega il cavo.</translation>
    </message>
    <message>
        <location filename="../src/manager/DisplayManagerReturn.cpp" line="87"/>
        <source>%1 did not return to this computer&apos;s input. Try again or use the monitor&apos;s buttons.</source>
        <translation>%1 non è tornato all&apos;ingresso di questo computer. Riprova o usa i pulsanti del monitor.</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="61"/>
        <source>Paused until resumed</source>
        <translation>In pausa fino alla ripresa</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="64"/>
        <source>Paused until tomorrow</source>
        <translation>In pausa fino a domani</translation>
    </message>
    <message>
        <location filename="../src/manager/Pause.cpp" line="66"/>
        <source>Paused until %1</source>
        <translation>In pausa fino alle %1</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="131"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="16"/>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="88"/>
        <location filename="../src/ui/logic/tray/TrayBrightness.cpp" line="37"/>
        <source>Built-in Display</source>
        <translation>Schermo integrato</translation>
    </message>
    <message>
        <location filename="../src/manager/SceneBook.cpp" line="240"/>
        <source>Some displays of the scene are not connected: %1.</source>
        <translation>Alcuni schermi della scena non sono collegati: %1.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="131"/>
        <source>Skipped: type in a latitude and longitude.</source>
        <translation>Saltato: inserisci latitudine e longitudine.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="135"/>
        <source>Skipped today: the sun does not rise at this place.</source>
        <translation>Saltato oggi: il sole non sorge in questo luogo.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="137"/>
        <source>Skipped today: the sun does not set at this place.</source>
        <translation>Saltato oggi: il sole non tramonta in questo luogo.</translation>
    </message>
    <message>
        <location filename="../src/manager/ScheduleRunner.cpp" line="139"/>
        <source>Skipped today: the sun does not pass %1° at this place.</source>
        <translation>Saltato oggi: il sole non supera %1° in questo luogo.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="46"/>
        <source>The sun does not rise at this place that day.</source>
        <translation>Il sole non sorge in questo luogo quel giorno.</translation>
    </message>
    <message>
        <location filename="../src/manager/SunReport.cpp" line="49"/>
        <source>The sun does not set at this place that day.</source>
        <translation>Il sole non tramonta in questo luogo quel giorno.</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="33"/>
        <location filename="../src/model/ControlMode.cpp" line="39"/>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="56"/>
        <source>Automatic</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="37"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="45"/>
        <source>DDC/CI when the monitor answers, software when it doesn&apos;t</source>
        <translation>DDC/CI quando il monitor risponde, software altrimenti</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="47"/>
        <source>Changes the monitor&apos;s backlight</source>
        <translation>Modifica la retroilluminazione del monitor</translation>
    </message>
    <message>
        <location filename="../src/model/ControlMode.cpp" line="49"/>
        <source>Dims the picture on this computer, works over any connection</source>
        <translation>Scurisce l&apos;immagine su questo computer, funziona con qualsiasi collegamento</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="27"/>
        <source>External Monitor</source>
        <translation>Monitor esterno</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="139"/>
        <source>No DDC/CI and the compositor offers no gamma control</source>
        <translation>Nessun DDC/CI e il compositor non offre il controllo della gamma</translation>
    </message>
    <message>
        <location filename="../src/model/ExternalDisplay.cpp" line="142"/>
        <source>The compositor offers no gamma control; choose DDC/CI as the control mode</source>
        <translation>Il compositor non offre il controllo della gamma; scegli DDC/CI come modalità di controllo</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/BuiltInCard.cpp" line="25"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="154"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="38"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>%1 brightness</source>
        <translation>Luminosità di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Mute %1</source>
        <translation>Silenzia %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="51"/>
        <source>Unmute %1</source>
        <translation>Riattiva l&apos;audio di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="53"/>
        <source>%1 volume, muted</source>
        <translation>Volume di %1, muto</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="54"/>
        <location filename="../src/ui/cards/CardControls.cpp" line="189"/>
        <source>%1 volume</source>
        <translation>Volume di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="138"/>
        <location filename="../src/ui/cards/MoreSettings.cpp" line="35"/>
        <source>More Monitor Settings</source>
        <translation>Altre impostazioni del monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/CardControls.cpp" line="161"/>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="39"/>
        <source>%1 contrast</source>
        <translation>Contrasto di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ControlModeMenu.cpp" line="80"/>
        <source>Control mode of %1: %2</source>
        <translation>Modalità di controllo di %1: %2</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="16"/>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="157"/>
        <source>Turn On</source>
        <translation>Accendi</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="17"/>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="94"/>
        <source>Computer output off</source>
        <translation>Uscita del computer spenta</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/DisabledCard.cpp" line="28"/>
        <source>Forget This Monitor</source>
        <translation>Dimentica questo monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="172"/>
        <source>Computer output of %1</source>
        <translation>Uscita del computer verso %1</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="173"/>
        <source>This computer&apos;s video output to this monitor</source>
        <translation>L&apos;uscita video di questo computer verso questo monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="202"/>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="13"/>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="203"/>
        <source>Turn Output Off</source>
        <translation>Spegni l&apos;uscita</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="225"/>
        <source>Reading the monitor over DDC…</source>
        <translation>Lettura del monitor tramite DDC…</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/ExternalCard.cpp" line="239"/>
        <source>Try Again</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="23"/>
        <source>Brightness (software)</source>
        <translation>Luminosità (software)</translation>
    </message>
    <message>
        <location filename="../src/ui/cards/SoftwareControls.cpp" line="25"/>
        <source>Contrast (software)</source>
        <translation>Contrasto (software)</translation>
    </message>
    <message numerus="yes">
        <location filename="../src/ui/controls/ValueSlider.cpp" line="116"/>
        <source>%n percent</source>
        <translation>
            <numerusform>%n percento</numerusform>
            <numerusform>%n percento</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="11"/>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/ActionConfirmation.cpp" line="14"/>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="91"/>
        <source>Returning to this computer…</source>
        <translation>Ritorno a questo computer…</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="98"/>
        <source>Current input: %1</source>
        <translation>Ingresso attuale: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="102"/>
        <source>Software control</source>
        <translation>Controllo software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardState.cpp" line="103"/>
        <source>No DDC response</source>
        <translation>Nessuna risposta DDC</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="15"/>
        <source>This computer stops sending a picture to %1 and its windows move to the other displays.</source>
        <translation>Questo computer smette di inviare l&apos;immagine a %1 e le sue finestre passano agli altri schermi.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="21"/>
        <source>First, the monitor switches to %1.</source>
        <translation>Prima il monitor passa a %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="24"/>
        <source>To bring it back, use Turn On here in the menu.</source>
        <translation>Per ripristinarlo, usa Accendi qui nel menu.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="33"/>
        <source>The monitor did not answer DDC/CI on this connection. Use Software mode or a USB-C → DisplayPort cable.</source>
        <translation>Il monitor non ha risposto a DDC/CI su questo collegamento. Usa la modalità Software o un cavo USB-C → DisplayPort.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="38"/>
        <source>This connection does not pass DDC/CI through, so this computer applies brightness and contrast to the picture. Switching inputs needs DDC (for example, a direct USB-C → DisplayPort cable).</source>
        <translation>Questo collegamento non trasmette DDC/CI, quindi questo computer applica luminosità e contrasto all&apos;immagine. Per cambiare ingresso serve DDC (per esempio un cavo USB-C → DisplayPort diretto).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="59"/>
        <source>Unmute</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="72"/>
        <source>Control mode: %1</source>
        <translation>Modalità di controllo: %1</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/cards/CardText.cpp" line="76"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="94"/>
        <source>Control mode</source>
        <translation>Modalità di controllo</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="41"/>
        <location filename="../src/ui/logic/controls/FeatureControls.cpp" line="61"/>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/controls/InputGrid.cpp" line="23"/>
        <source>This computer is connected to this input</source>
        <translation>Questo computer è collegato a questo ingresso</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="40"/>
        <source>%1 tells which output has the focus, so a step changes the display on it.</source>
        <translation>%1 indica quale uscita ha il focus, quindi un passo cambia lo schermo che lo ha.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="43"/>
        <source>The session does not tell where the pointer is, so a step changes every display.</source>
        <translation>La sessione non indica dove si trova il puntatore, quindi un passo cambia tutti gli schermi.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="54"/>
        <source>Display under the pointer</source>
        <translation>Schermo sotto il puntatore</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="56"/>
        <source>Every display</source>
        <translation>Tutti gli schermi</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="76"/>
        <source>The brightness keys are left to the desktop.</source>
        <translation>I tasti della luminosità sono lasciati al desktop.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="82"/>
        <source>Bind “Brighter”, “Dimmer”, “Brighter a little” and “Dimmer a little” to the brightness keys in the desktop&apos;s shortcut settings.</source>
        <translation>Assegna «Brighter», «Dimmer», «Brighter a little» e «Dimmer a little» ai tasti della luminosità nelle impostazioni delle scorciatoie del desktop (li mostra con questi nomi).</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="88"/>
        <source>The brightness keys change every display, the built-in one included: 5 % a press, 1 % with Shift.</source>
        <translation>I tasti della luminosità cambiano tutti gli schermi, compreso quello integrato: 5 % a pressione, 1 % con Maiusc.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="90"/>
        <source>The brightness keys change the display under the pointer: 5 % a press, 1 % with Shift.</source>
        <translation>I tasti della luminosità cambiano lo schermo sotto il puntatore: 5 % a pressione, 1 % con Maiusc.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="94"/>
        <source>The desktop handles these keys; bind %1 instead.</source>
        <translation>Il desktop gestisce questi tasti; assegna invece %1.</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="101"/>
        <source>This session lets no program take the keys; bind these in the desktop&apos;s keyboard shortcuts:</source>
        <translation>Questa sessione non lascia i tasti a nessun programma; assegnali nelle scorciatoie da tastiera del desktop:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/KeyTexts.cpp" line="104"/>
        <source>This session lets no program take the keys; add these lines to its configuration:</source>
        <translation>Questa sessione non lascia i tasti a nessun programma; aggiungi queste righe alla sua configurazione:</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="49"/>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="53"/>
        <source>Software brightness</source>
        <translation>Luminosità software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="55"/>
        <source>Software contrast</source>
        <translation>Contrasto software</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="65"/>
        <source>At a time</source>
        <translation>A un orario</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="67"/>
        <source>At sunrise</source>
        <translation>All&apos;alba</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="69"/>
        <source>At sunset</source>
        <translation>Al tramonto</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="71"/>
        <source>When the sun rises to</source>
        <translation>Quando il sole sale a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/settings/SceneTexts.cpp" line="73"/>
        <source>When the sun sets to</source>
        <translation>Quando il sole scende a</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="50"/>
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <location filename="../src/ui/logic/tray/TrayIconStyle.cpp" line="52"/>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="21"/>
        <source>All Displays</source>
        <translation>Tutti gli schermi</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/AllDisplaysSlider.cpp" line="17"/>
        <source>Linked brightness</source>
        <translation>Luminosità collegata</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="192"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="149"/>
        <source>Settings…</source>
        <translation>Impostazioni…</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="193"/>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="155"/>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="203"/>
        <location filename="../src/ui/popover/Popover.cpp" line="54"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="333"/>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="339"/>
        <source>Glowmere</source>
        <translation>Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="238"/>
        <source>Closing this window keeps Glowmere running for its keys, glowmere ctl and the session bus; Quit ends it.</source>
        <translation>Chiudendo questa finestra Glowmere resta attivo per i suoi tasti, glowmere ctl e il bus di sessione; Esci lo termina.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/MenuContent.cpp" line="331"/>
        <source>No external monitor connected.</source>
        <translation>Nessun monitor esterno collegato.</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/Popover.cpp" line="56"/>
        <source>Glowmere — displays</source>
        <translation>Glowmere — schermi</translation>
    </message>
    <message>
        <location filename="../src/ui/popover/ScenesMenu.cpp" line="29"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="17"/>
        <source>Scenes</source>
        <translation>Scene</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="42"/>
        <source>Instant</source>
        <translation>Istantaneo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="46"/>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="81"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="82"/>
        <source>Link brightness</source>
        <translation>Collega la luminosità</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="85"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="87"/>
        <source>Adjust brightness to ambient light</source>
        <translation>Adatta la luminosità alla luce ambientale</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="106"/>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="110"/>
        <source>Transition time</source>
        <translation>Durata della transizione</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/BrightnessOptions.cpp" line="107"/>
        <source>Scenes, the schedule and the ambient light move each display over this time; changing a display yourself ends its move.</source>
        <translation>Scene, pianificazione e luce ambientale cambiano ogni schermo in questo tempo; se cambi tu uno schermo, la sua transizione termina.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="24"/>
        <source>No city matches.</source>
        <translation>Nessuna città corrisponde.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="26"/>
        <source>e.g. Zürich</source>
        <translation>ad es. Zürich</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="28"/>
        <location filename="../src/ui/settings/CitySearch.cpp" line="31"/>
        <source>Find a city</source>
        <translation>Trova una città</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="30"/>
        <source>Lists the matching cities below; Down moves to them, Return chooses one.</source>
        <translation>Elenca sotto le città corrispondenti; Giù vi si sposta, Invio ne sceglie una.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/CitySearch.cpp" line="34"/>
        <source>Matching cities</source>
        <translation>Città corrispondenti</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="41"/>
        <source>Brightness range of %1, from</source>
        <translation>Intervallo di luminosità di %1, da</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="42"/>
        <source>Brightness range of %1, to</source>
        <translation>Intervallo di luminosità di %1, a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="43"/>
        <source>to</source>
        <translation>a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="45"/>
        <source>Brightness range</source>
        <translation>Intervallo di luminosità</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="55"/>
        <source>lux:percent, such as 0:10, 200:45, 1000:100</source>
        <translation>lux:percento, ad esempio 0:10, 200:45, 1000:100</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="57"/>
        <source>Ambient light to brightness</source>
        <translation>Luce ambientale e luminosità</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="59"/>
        <source>Type pairs of lux and percent in ascending lux, such as 0:10, 200:45.</source>
        <translation>Inserisci coppie di lux e percento con lux crescenti, ad esempio 0:10, 200:45.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="72"/>
        <source>Use the Current Light for This Level</source>
        <translation>Usa la luce attuale per questo livello</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplayBrightnessRows.cpp" line="75"/>
        <source>Keeps this display&apos;s brightness now as its level at the room&apos;s light now</source>
        <translation>Mantiene la luminosità attuale di questo schermo come suo livello con la luce attuale della stanza</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="70"/>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="252"/>
        <source>The monitor has not reported its inputs yet.</source>
        <translation>Il monitor non ha ancora comunicato i suoi ingressi.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="73"/>
        <source>Restore Detected Inputs</source>
        <translation>Ripristina gli ingressi rilevati</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="74"/>
        <source>Reread Monitor Capabilities</source>
        <translation>Rileggi le capacità del monitor</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="76"/>
        <source>Capabilities string (MCCS)</source>
        <translation>Stringa delle capacità (MCCS)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="77"/>
        <source>The monitor did not send its capabilities string, so a default set of controls is used.</source>
        <translation>Il monitor non ha inviato la sua stringa delle capacità, quindi si usa un insieme di controlli predefinito.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="83"/>
        <source>Control mode of %1</source>
        <translation>Modalità di controllo di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="84"/>
        <source>Input of %1 this computer is connected to</source>
        <translation>Ingresso di %1 a cui è collegato questo computer</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="86"/>
        <source>When turning the computer output to %1 off, switch to</source>
        <translation>Allo spegnimento dell&apos;uscita del computer verso %1, passa a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="87"/>
        <source>Restore Detected Inputs of %1</source>
        <translation>Ripristina gli ingressi rilevati di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="88"/>
        <source>Reread Capabilities of %1</source>
        <translation>Rileggi le capacità di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="89"/>
        <source>Capabilities string (MCCS) of %1</source>
        <translation>Stringa delle capacità (MCCS) di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="107"/>
        <source>Input this computer is connected to</source>
        <translation>Ingresso a cui è collegato questo computer</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="112"/>
        <source>When turning the computer output off, switch to</source>
        <translation>Allo spegnimento dell&apos;uscita del computer, passa a</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="120"/>
        <source>Add Input</source>
        <translation>Aggiungi ingresso</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="121"/>
        <source>Add Input to %1</source>
        <translation>Aggiungi ingresso a %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="133"/>
        <source>Some monitors report the wrong inputs. Adjust the list to match your monitor&apos;s physical inputs.</source>
        <translation>Alcuni monitor comunicano ingressi sbagliati. Adatta l&apos;elenco agli ingressi fisici del tuo monitor.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="222"/>
        <source>Not sure</source>
        <translation>Non so</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="224"/>
        <source>Don&apos;t switch</source>
        <translation>Non cambiare</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/DisplaySettings.cpp" line="250"/>
        <source>The monitor does not answer DDC/CI, so it cannot report its inputs. Add the ones it has with Add Input.</source>
        <translation>Il monitor non risponde a DDC/CI, quindi non può comunicare i suoi ingressi. Aggiungi quelli che ha con Aggiungi ingresso.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="22"/>
        <source>Never</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="25"/>
        <source>After %1 min</source>
        <translation>Dopo %1 min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="38"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="52"/>
        <source>Dim when idle</source>
        <translation>Scurisci quando inattivo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="59"/>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="61"/>
        <source>While idle</source>
        <translation>Quando inattivo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="78"/>
        <source>Dim to %1 % of the level</source>
        <translation>Scurisci al %1 % del livello</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/IdleOptions.cpp" line="81"/>
        <source>Apply “%1”</source>
        <translation>Applica «%1»</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="29"/>
        <source>Show in the menu</source>
        <translation>Mostra nel menu</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="32"/>
        <source>Show %1 in the menu</source>
        <translation>Mostra %1 nel menu</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="42"/>
        <source>Nickname (e.g. Windows PC)</source>
        <translation>Soprannome (ad es. PC Windows)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="44"/>
        <source>Nickname of %1</source>
        <translation>Soprannome di %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="49"/>
        <source>Remove this input</source>
        <translation>Rimuovi questo ingresso</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/InputSettingsRow.cpp" line="50"/>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="34"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="41"/>
        <source>Brightness keys</source>
        <translation>Tasti della luminosità</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="55"/>
        <location filename="../src/ui/settings/KeyOptions.cpp" line="57"/>
        <source>Show the level on screen</source>
        <translation>Mostra il livello sullo schermo</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="19"/>
        <source>Save Current as Scene</source>
        <translation>Salva lo stato attuale come scena</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="22"/>
        <source>Scene name (e.g. Evening)</source>
        <translation>Nome della scena (ad es. Sera)</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="46"/>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="72"/>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="98"/>
        <source>Type a name for the scene.</source>
        <translation>Inserisci un nome per la scena.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SaveSceneDialog.cpp" line="75"/>
        <source>Choose at least one value to keep.</source>
        <translation>Scegli almeno un valore da mantenere.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="18"/>
        <source>No scenes yet. A scene keeps the values of your displays to bring back with one click.</source>
        <translation>Ancora nessuna scena. Una scena conserva i valori dei tuoi schermi per ripristinarli con un clic.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="20"/>
        <source>Save Current as Scene…</source>
        <translation>Salva lo stato attuale come scena…</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="73"/>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScenesSection.cpp" line="95"/>
        <source>Another scene has that name.</source>
        <translation>Un&apos;altra scena ha questo nome.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="60"/>
        <source>Schedule</source>
        <translation>Pianificazione</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="63"/>
        <source>Type the latitude (-90 to 90) and longitude (-180 to 180) in degrees, north and east positive.</source>
        <translation>Inserisci la latitudine (da -90 a 90) e la longitudine (da -180 a 180) in gradi, nord ed est positivi.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="67"/>
        <source>Add Schedule Entry</source>
        <translation>Aggiungi voce alla pianificazione</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="68"/>
        <source>Save a scene first to put it on the schedule.</source>
        <translation>Salva prima una scena per inserirla nella pianificazione.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="74"/>
        <source>e.g. 52.52</source>
        <translation>ad es. 52.52</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="76"/>
        <source>e.g. 13.40</source>
        <translation>ad es. 13.40</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="77"/>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="78"/>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="88"/>
        <source>Sunrise and sunset are worked out on this computer for the place; nothing is looked up online.</source>
        <translation>Alba e tramonto sono calcolati su questo computer per il luogo; nulla viene cercato in rete.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="166"/>
        <source>%1, chosen</source>
        <translation>%1, scelta</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="168"/>
        <source>%1, from this computer&apos;s time zone</source>
        <translation>%1, dal fuso orario di questo computer</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="233"/>
        <source>The sun&apos;s height above the horizon; below it, negative</source>
        <translation>L&apos;altezza del sole sopra l&apos;orizzonte; sotto, negativa</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="242"/>
        <source> min</source>
        <translation> min</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="244"/>
        <source>Minutes after (or, negative, before) the sun</source>
        <translation>Minuti dopo (o, se negativo, prima) del sole</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="262"/>
        <source>Remove this entry</source>
        <translation>Rimuovi questa voce</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/ScheduleSection.cpp" line="291"/>
        <source>Skipped: the scene no longer exists.</source>
        <translation>Saltato: la scena non esiste più.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="39"/>
        <source>Connect an external monitor to set it up.</source>
        <translation>Collega un monitor esterno per configurarlo.</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="55"/>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="58"/>
        <location filename="../src/ui/settings/SettingsView.cpp" line="59"/>
        <source>Open at Login</source>
        <translation>Apri all&apos;accesso</translation>
    </message>
    <message>
        <location filename="../src/ui/settings/SettingsView.cpp" line="76"/>
        <source>Tray icon</source>
        <translation>Icona nell&apos;area di notifica</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="18"/>
        <source>Resume Schedule and Ambient Light</source>
        <translation>Riprendi pianificazione e luce ambientale</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="29"/>
        <source>Pause for an Hour</source>
        <translation>Pausa per un&apos;ora</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="30"/>
        <source>Pause until Tomorrow</source>
        <translation>Pausa fino a domani</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/PauseItems.cpp" line="31"/>
        <source>Pause until Resumed</source>
        <translation>Pausa fino alla ripresa</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/StatusItemController.cpp" line="585"/>
        <source>Glowmere Settings</source>
        <translation>Impostazioni di Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="50"/>
        <source>Open Glowmere</source>
        <translation>Apri Glowmere</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="141"/>
        <source>Brighter</source>
        <translation>Più luminoso</translation>
    </message>
    <message>
        <location filename="../src/ui/tray/TrayMenu.cpp" line="143"/>
        <source>Dimmer</source>
        <translation>Meno luminoso</translation>
    </message>
</context>
</TS>
