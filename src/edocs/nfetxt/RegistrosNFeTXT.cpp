/*
 * Builds one invoice as pipe-separated records: a record name, then field values by position, then
 * CR. EscreveNotaTXT drives a single Registro through the document from A to Z, and the group
 * functions choose which tax lines an item gets. Registro looks field names up in a current row,
 * so that row must be switched for references, items and titles and then set back to the header.
 * Accents are removed once, from the finished text.
 */
#include "src/edocs/nfetxt/RegistrosNFeTXT.h"

#include "src/foundation/core/Texto.h"

namespace korva::edoc::nfetxt {

namespace {

// A CR alone, with no LF, ends a record, so a CR inside a field value would split its line.
const QChar kFim = QChar(13);

// Name, then each field followed by "|".
class Registro {
public:
    explicit Registro(const QVariantMap& Linha) : linha_(Linha) {}
    Registro& abre(const QString& Nome) { texto_ += Nome + QLatin1Char('|'); return *this; }
    // A missing or null column still writes its "|", so later fields keep their positions: {"a",
    // "b"} on a row with only b = 5 gives "|5|". The order of the names is therefore part of the
    // format.
    Registro& campos(std::initializer_list<const char*> Nomes)
    {
        for (const char* n : Nomes)
            texto_ += TextoColuna(linha_, n) + QLatin1Char('|');
        return *this;
    }
    Registro& texto(const QString& Campo) { texto_ += Campo + QLatin1Char('|'); return *this; }
    Registro& fim() { texto_ += kFim; return *this; }
    Registro& linha(const QString& Nome, std::initializer_list<const char*> Nomes)
    {
        return abre(Nome).campos(Nomes).fim();
    }
    // Keeps its own copy of the row, so a temporary may be passed, as is done for Y02.
    void usa(const QVariantMap& Linha) { linha_ = Linha; }
    const QString& resultado() const { return texto_; }

private:
    QVariantMap linha_;
    QString texto_;
};

// On failure toInt yields 0, which overwrites a caller's -1. The result must be tested before the
// number is used, or an empty text would pass for situation 0.
bool comoNumero(const QString& Texto, int& Numero)
{
    bool ok = false;
    Numero = Texto.trimmed().toInt(&ok);
    return ok;
}

// Writes the origin first, then the fields of the situation. Codes 40, 41 and 50 are compared as
// numbers, so "040" counts as 40. The others are compared as exact text, so "0" is not "00".
void grupoICMS(Registro& r, const QVariantMap& item)
{
    r.abre(QStringLiteral("N") + TextoColuna(item, "TAG_N")).campos({"orig"});
    const QString cst = TextoColuna(item, "CST");
    int n = -1;
    const bool numerico = comoNumero(cst, n);
    if (cst == QLatin1String("00"))
        r.campos({"CST", "modBC", "vBC", "pICMS", "vICMS"});
    else if (cst == QLatin1String("10"))
        r.campos({"CST", "modBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST", "vBCST",
                  "pICMSST", "vICMSST"});
    else if (cst == QLatin1String("20") || cst == QLatin1String("51"))
        r.campos({"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"});
    else if (cst == QLatin1String("30"))
        r.campos({"CST", "modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"});
    else if (numerico && (n == 40 || n == 41 || n == 50))
        r.campos({"CST"});
    else if (cst == QLatin1String("60"))
        r.campos({"CST", "vBCST", "vICMSST"});
    else if (cst == QLatin1String("70") || cst == QLatin1String("90"))
        r.campos({"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS", "modBCST", "pMVast", "pRedBCST",
                  "vBCST", "pICMSST", "vICMSST"});
    // An unknown situation still ends its line, so the next record stays apart.
    r.fim();
}

// Writes nothing unless CRIA_TAG_O is exactly "SIM". With TAG_O07_O08 = "07", CST_IPI = "50" and
// vIPI = "5.00" the lines are O, "O07|50|5.00|" and O10. A CST_IPI of "53" gets its code alone and
// no O10.
void grupoIPI(Registro& r, const QVariantMap& item)
{
    if (TextoColuna(item, "CRIA_TAG_O") != QLatin1String("SIM"))
        return;
    r.linha(QStringLiteral("O"), {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
    r.abre(QStringLiteral("O") + TextoColuna(item, "TAG_O07_O08"));
    int n = -1;
    // comoNumero has to stay first in the condition: it fills n, and its false result keeps an
    // unreadable code, read as 0, out of this branch.
    if (comoNumero(TextoColuna(item, "CST_IPI"), n) && (n == 0 || n == 49 || n == 50 || n == 99)) {
        r.campos({"CST_IPI", "vIPI"}).fim();
        r.linha(QStringLiteral("O10"), {"vBCIPI", "pIPI"});
    } else {
        r.campos({"CST_IPI"}).fim();
    }
}

// Lets one function serve both taxes. Members hold column names of the item row, except grupo, the
// record letter. The constants below are filled by position, so a new member needs its value at
// the same place in both.
struct ColunasContribuicao {
    const char* tag;
    const char* cst;
    const char* vBC;
    const char* aliquota;
    const char* valor;
    const char* qBCProd;
    const char* vAliqProd;
    const char* grupo;   // "Q" or "S"
};

// PIS and COFINS: the group chosen by the situation as a number.
int grupoContribuicao(Registro& r, const QVariantMap& item, const ColunasContribuicao& c)
{
    const QString grupo = QString::fromLatin1(c.grupo);
    r.abre(grupo).fim();
    r.abre(grupo + TextoColuna(item, c.tag));
    int n = -1;
    if (!comoNumero(TextoColuna(item, c.cst), n))
        n = -1;
    switch (n) {
    case 1: case 2:
        r.campos({c.cst, c.vBC, c.aliquota, c.valor});
        break;
    case 3:
        r.campos({c.cst, c.qBCProd, c.vAliqProd, c.valor});
        break;
    case 4: case 6: case 7: case 8: case 9:
        r.campos({c.cst});
        break;
    case 99:
        // Situation 99 takes two lines. The first is ended here; the second, "Q07|..." or
        // "S07|...", stays open for the shared fim() after the switch.
        r.campos({c.cst, c.valor}).fim();
        r.abre(grupo + QStringLiteral("07")).campos({c.vBC, c.aliquota});
        break;
    default:
        break;  // unknown situation: the line is still ended below
    }
    r.fim();
    // item() needs the situation to decide on the R records; -1 stands for an unreadable code.
    return n;
}

const ColunasContribuicao kPIS{"TAG_Q", "CST_PIS", "vBC_PIS", "pPIS", "vPIS", "qBCProd", "vAliqProd", "Q"};
const ColunasContribuicao kCOFINS{"TAG_S", "CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS",
                                  "qBCProd_COFINS", "vAliqProd_COFINS", "S"};

// The order of calls is the order of lines in the text. On return the current row is still this
// item, so the caller has to put the header back.
void item(Registro& r, const QVariantMap& it)
{
    r.usa(it);
    r.linha(QStringLiteral("H"), {"nItem", "infAdProd"});
    r.linha(QStringLiteral("I"), {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom",
                                  "qCom", "vUnCom", "vProd", "cEANtrib", "uTrib", "qTrib", "vUnTrib",
                                  "vFrete", "vSeg", "vDesc"});
    r.abre(QStringLiteral("M")).fim();
    r.abre(QStringLiteral("N")).fim();
    grupoICMS(r, it);
    grupoIPI(r, it);
    // PIS situation 7 drops both R and R02; an unreadable one (-1) still gets them. The number
    // returned for COFINS is not used.
    if (grupoContribuicao(r, it, kPIS) != 7) {
        r.linha(QStringLiteral("R"), {"vPIS"});
        r.linha(QStringLiteral("R02"), {"vBC_PIS", "pPIS"});
    }
    grupoContribuicao(r, it, kCOFINS);
}

bool temReferencias(const QString& tipo)
{
    return tipo == QLatin1String("DE") || tipo == QLatin1String("DS") || tipo == QLatin1String("A");
}

}  // namespace

QVariant ValorColuna(const QVariantMap& Linha, const QString& Nome)
{
    // The fallback walks the row in key order, so among names that differ only in case the first
    // in that order wins.
    auto it = Linha.constFind(Nome);
    if (it == Linha.constEnd()) {
        for (auto i = Linha.constBegin(); i != Linha.constEnd(); ++i)
            if (i.key().compare(Nome, Qt::CaseInsensitive) == 0) {
                it = i;
                break;
            }
    }
    return it == Linha.constEnd() ? QVariant() : *it;
}

QString TextoColuna(const QVariantMap& Linha, const QString& Nome)
{
    const QVariant v = ValorColuna(Linha, Nome);
    return v.isNull() ? QString() : v.toString();
}

TextoNotaTXT EscreveNotaTXT(const NotaTXT& Nota)
{
    const QVariantMap& c = Nota.cabecalho;
    const QString& tipo = Nota.tipo;
    Registro r(c);
    r.linha(QStringLiteral("A"), {"versao", "id"});
    // The chosen number fills the place between serie and dEmi; the header's own nNF is not read
    // here.
    r.abre(QStringLiteral("B")).campos({"cUF", "cNF", "natOp", "indPag", "mod", "serie"})
        .texto(QString::number(Nota.numero))
        .campos({"dEmi", "dSaiEnt", "tpNF", "cMunFG", "tpImp", "tpEmis", "cDV", "tpAmb", "finNFe",
                 "procEmi", "verProc"})
        .fim();
    if (temReferencias(tipo)) {
        for (const QVariantMap& ref : Nota.referenciadas) {
            r.usa(ref);
            // The trim matters because a query may give a single space for a missing key. Such a
            // reference must go to B14, which identifies the document by its parts.
            if (!TextoColuna(ref, "refNFe").trimmed().isEmpty())
                r.linha(QStringLiteral("B13"), {"refNFe"});
            else
                r.linha(QStringLiteral("B14"), {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"});
        }
        // Reference rows have a CNPJ of their own; without this step C02 would carry the last
        // reference's.
        r.usa(c);
    }
    r.linha(QStringLiteral("C"), {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"});
    r.linha(QStringLiteral("C02"), {"CNPJ"});
    r.linha(QStringLiteral("C05"), {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais",
                                    "xPais", "fone"});
    r.linha(QStringLiteral("E"), {"xNomedest", "IEdest", "ISUF"});
    // The row decides the record name too: TAG_E02_03 = "02" gives "E02|".
    r.linha(QStringLiteral("E") + TextoColuna(c, "TAG_E02_03"), {"CNPJdest"});
    r.linha(QStringLiteral("E05"), {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest",
                                    "UFdest", "CEPdest", "cPaisdest", "xPaisdest", "fonedest"});
    const bool faturamento = tipo == QLatin1String("F");
    if (faturamento && !TextoColuna(c, "sequencial_local_entrega").isEmpty())
        r.linha(QStringLiteral("G"), {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr",
                                      "xMunentr", "UFentr"});
    for (const QVariantMap& it : Nota.itens)
        item(r, it);
    // Items and header share names such as vProd, vFrete and vPIS, so without this W02 would show
    // the last item's values in place of the invoice totals.
    r.usa(c);
    r.abre(QStringLiteral("W")).fim();
    r.linha(QStringLiteral("W02"), {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg",
                                    "vDesc", "vII", "vIPI", "vPIS", "vCOFINS", "vOutro", "vNF"});
    r.linha(QStringLiteral("X"), {"modFrete"});
    const QString ieTransportadora = TextoColuna(c, "IE_TRANS");
    r.abre(QStringLiteral("X03")).campos({"xNome_TRANS"})
        .texto(ieTransportadora == QLatin1String("ISENTO") ? QStringLiteral(" ") : ieTransportadora)
        .campos({"xEnder_TRANS", "UF_TRANS", "xMun_TRANS"}).fim();
    // The column holds the record name and its first field ("X04|..." / "X05|...").
    r.texto(TextoColuna(c, "CPF_CNPJ_TRANS")).fim();
    r.linha(QStringLiteral("X18"), {"placa", "UF_placa", "RNTC"});
    r.linha(QStringLiteral("X26"), {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
    if (faturamento)
        r.linha(QStringLiteral("X33"), {"nLacre"});
    if (faturamento || tipo == QLatin1String("A")) {
        r.abre(QStringLiteral("Y")).fim();
        // Y02 reads its totals from the first title row. With no titles, an empty row gives
        // "Y02|||||" and no Y07 follows.
        r.usa(Nota.titulos.isEmpty() ? QVariantMap() : Nota.titulos.first());
        r.linha(QStringLiteral("Y02"), {"NFAT", "VOrig", "VDesc", "VLiq"});
        for (const QVariantMap& t : Nota.titulos) {
            r.usa(t);
            r.linha(QStringLiteral("Y07"), {"NDup", "DVenc", "VDup"});
        }
        r.usa(c);
    }
    // informacaoExtra joins infCpl directly, so one of the two texts must bring any space wanted
    // between them.
    r.abre(QStringLiteral("Z")).campos({"infAdFisco"}).texto(TextoColuna(c, "infCpl") + Nota.informacaoExtra).fim();

    TextoNotaTXT saida;
    saida.texto = RemoveAcentos(r.resultado());
    if (faturamento)
        saida.sufixo = QStringLiteral("(Romaneio_") + TextoColuna(c, "SEQUENCIAL_ROMANEIO") + QLatin1Char(')');
    return saida;
}

// The head equals what TextoLote writes for one invoice. A batch must be built from the bare
// invoice texts, or a second head would appear inside it.
QString TextoArmazenado(const QString& TextoNota)
{
    return QStringLiteral("NOTA FISCAL|1|") + kFim + TextoNota;
}

}  // namespace korva::edoc::nfetxt
