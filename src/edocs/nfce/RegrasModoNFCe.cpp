/*
 * Reads the manager's status text into TStatusNFCe and prepares the mode values and messages of a
 * mode change. The reading is a single pass in Le: each step takes the text before the next
 * marker, then cuts past that marker, so the steps depend on the order of the fields in the reply.
 */
#include "src/edocs/nfce/RegrasModoNFCe.h"

#include <QLocale>

namespace korva::edoc::nfce {

namespace {

// Deletes the first p + n characters, p the 1-based position of Marcador
// (0 when absent).
void Corta(QString& Texto, const QString& Marcador, int n)
{
    // Adding 1 turns "not found" (-1) into 0, so n characters still go. For "AMBIENTE=X" with n =
    // 8, p is 1 and nine characters go, leaving "X".
    const qsizetype p = Texto.indexOf(Marcador) + 1;
    Texto.remove(0, p + n);
}

QString ValorAntes(const QString& Texto, const QString& Marcador)
{
    const qsizetype i = Texto.indexOf(Marcador);
    QString valor = i < 0 ? QString() : Texto.left(i);
    valor.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return valor.trimmed();
}

int ModoNFCe(const QString& Modo, int Atual)
{
    const QString m = Modo.toUpper();
    if (m == u"NORMAL")
        return 0;
    if (m == u"FSDA" || m == u"FS")
        return 1;
    if (m == u"DPEC")
        return 2;
    if (m == u"SCAN")
        return 3;
    return Atual;
}

// Tests the modes known only to NF-e, then hands the rest to ModoNFCe. An unknown word keeps
// Atual.
int ModoNFe(const QString& Modo, int Atual)
{
    const QString m = Modo.toUpper();
    if (m == u"SVCAN" || m == u"EPEC")
        return 4;
    if (m == u"SVCRS")
        return 5;
    return ModoNFCe(Modo, Atual);
}

TStatusNFCe Le(const QString& Retorno, bool NFe)
{
    TStatusNFCe status;
    QString texto = Retorno;
    // A line break becomes one blank before any cut, because the cuts count characters.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    texto = texto.trimmed();
    Corta(texto, QStringLiteral("AMBIENTE="), 8);
    status.Ambiente = ValorAntes(texto, QStringLiteral("MODOATUAL"));
    Corta(texto, QStringLiteral("MODOATUAL="), 9);
    const QString modo = ValorAntes(texto, NFe ? QStringLiteral("SCAN=") : QStringLiteral("NORMAL="));
    status.Modo = NFe ? ModoNFe(modo, status.Modo) : ModoNFCe(modo, status.Modo);
    // A count of 4 would end right after "SCAN="; 8 and 17 also drop the 4 or 13 characters that
    // follow.
    Corta(texto, QStringLiteral("SCAN="), NFe ? 17 : 8);
    status.SitScan = ValorAntes(texto, QStringLiteral("NORMAL="));
    Corta(texto, QStringLiteral("NORMAL="), NFe ? 19 : 10);
    status.SitSefaz = ValorAntes(texto, QStringLiteral("[Estatística]"));
    return status;
}

}  // namespace

TStatusNFCe ValidarStatusNFCe(const QString& Retorno) { return Le(Retorno, false); }

TStatusNFCe ValidarStatusNFeParametros(const QString& Retorno) { return Le(Retorno, true); }

QString ValorModoNFCe(const QString& Modo)
{
    if (Modo == u"1")
        return QStringLiteral("1");
    if (Modo == u"5")
        return QStringLiteral("FSDA");
    if (Modo == u"9")
        return QStringLiteral("10");
    return {};
}

QString ValorModoNFe(const QString& Modo)
{
    return Modo == u"FS-DA" ? QStringLiteral("FSDA") : Modo;
}

QString MensagemModoNFeAlterado(const QString& Modo)
{
    if (Modo.toUpper() == u"NORMAL")
        return QStringLiteral("Modo de Emissão alterado com sucesso para ") + Modo;
    return QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + Modo + QLatin1Char('\r');
}

QString NumeroPadrao(double Valor)
{
    // The locale writes 1234.5 as "1.234,5"; removing the points leaves "1234,5".
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Valor, 'g', 15).remove(QLatin1Char('.'));
}

QString MotivoOutroPDV(double SequencialPDV, const QString& Motivo)
{
    // The cut falls on the reason: with PDV 1 the fixed words take 43 characters and leave 213.
    return (QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") + NumeroPadrao(SequencialPDV)
            + QStringLiteral(" Motivo: ") + Motivo)
        .left(256);
}

}  // namespace korva::edoc::nfce
