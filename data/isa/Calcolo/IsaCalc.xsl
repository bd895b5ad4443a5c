<?xml version="1.0" encoding="UTF-8"?>
<!-- The engine's XML result as the six sections of the result page. Each section is a div whose
     id is the section's key, followed by the end marker <div id="END"></div>; the page builder
     cuts them out and puts them behind their tab buttons. @VALCONSIGLIATO and @CAMPOIVA are
     filled in by the builder. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
<xsl:output method="html" encoding="UTF-8" indent="no"/>

<xsl:template match="/EsitoIsa">
<div id="RIEPILOGO" class="tabcontent">
<h2>Prospetto di riepilogo</h2>
<table class="dati">
<tr><td>Punteggio di affidabilit&#224;</td><td class="importo"><xsl:value-of select="Riepilogo/@punteggio"/></td></tr>
<tr><td>Ricavi o compensi suggeriti per massimizzare il punteggio</td><td class="importo">@VALCONSIGLIATO</td></tr>
<tr><td>Versione del motore di calcolo</td><td class="importo"><xsl:value-of select="@versione"/></td></tr>
</table>
</div><div id="END"></div>
<div id="PROSPECO" class="tabcontent">
<h2>Prospetto economico</h2>
<table class="dati">
<tr><th>Elemento</th><th>Valore dichiarato</th></tr>
<xsl:for-each select="ProspettoEconomico/Voce">
<tr><td><xsl:value-of select="@descrizione"/></td><td class="importo"><xsl:value-of select="@importo"/></td></tr>
</xsl:for-each>
</table>
</div><div id="END"></div>
<div id="MOB" class="tabcontent">
<h2>Modelli di business</h2>
<table class="dati">
<tr><th>MoB</th><th>Probabilit&#224; di assegnazione</th></tr>
<xsl:for-each select="ModelliBusiness/Mob">
<tr><td><xsl:value-of select="@numero"/></td><td class="importo"><xsl:value-of select="@probabilita"/> %</td></tr>
</xsl:for-each>
</table>
</div><div id="END"></div>
<div id="ISA" class="tabcontent">
<h2>Indice sintetico di affidabilit&#224;</h2>
<table class="dati">
<tr><td>Punteggio</td><td class="importo"><xsl:value-of select="Riepilogo/@punteggio"/></td></tr>
</table>
</div><div id="END"></div>
<div id="IVA" class="tabcontent">
<h2>IVA</h2>
<table class="dati">
<tr><td>Aliquota IVA media</td><td class="importo"><xsl:value-of select="Iva/@aliquotaMedia"/></td></tr>
<tr><td>Ulteriori componenti positivi ai fini IVA @CAMPOIVA</td><td class="importo"><xsl:value-of select="Iva/@ulterioriComponenti"/></td></tr>
<tr><td>IVA dovuta sugli ulteriori componenti</td><td class="importo"><xsl:value-of select="Iva/@ivaDovuta"/></td></tr>
</table>
</div><div id="END"></div>
<div id="INDICI" class="tabcontent">
<h2>Indicatori</h2>
<table class="dati">
<tr><th>Indicatore</th><th>Descrizione</th><th>Valore</th></tr>
<xsl:for-each select="Indicatori/Indicatore">
<tr><td><xsl:value-of select="@codice"/></td><td><xsl:value-of select="@descrizione"/></td><td class="importo"><xsl:value-of select="@valore"/></td></tr>
</xsl:for-each>
</table>
</div><div id="END"></div>
</xsl:template>

</xsl:stylesheet>
