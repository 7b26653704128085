#include "src/edocs/mdfe/RegrasPaginaMDFe.h"

namespace korva::edoc {

namespace {

// Everything after the first Marcador; the text itself when it is missing.
QString DepoisDe(const QString& Texto, const QString& Marcador)
{
    const qsizetype i = Texto.indexOf(Marcador);
    return i < 0 ? Texto : Texto.mid(i + Marcador.size());
}

QString AteAntes(const QString& Texto, const QString& Marcador)
{
    const qsizetype i = Texto.indexOf(Marcador);
    return i < 0 ? Texto : Texto.left(i);
}

QString Limpa(QString Valor)
{
    Valor.replace(QLatin1Char('|'), QLatin1Char(' ')).replace(QLatin1Char(';'), QLatin1Char(' '));
    return Valor.trimmed();
}

}  // namespace

QStringList ModosEmissaoMDFe() { return {QStringLiteral("Normal"), QStringLiteral("Contingência")}; }

TFormaEmissao FormaEmissaoMDFe(int Indice)
{
    TFormaEmissao forma;
    if (Indice == 1) {
        forma.codigo = 2;
        forma.descricao = QStringLiteral("CONTINGENCIA");
    } else {
        forma.codigo = 1;
        forma.descricao = QStringLiteral("NORMAL");
    }
    return forma;
}

StatusServico LeStatusMDFe(const QString& Resposta)
{
    StatusServico st;
    QString s = DepoisDe(Resposta, QStringLiteral("AMBIENTE="));
    st.ambiente = Limpa(AteAntes(s, QStringLiteral("MODOATUAL")));
    s = DepoisDe(s, QStringLiteral("MODOATUAL="));
    st.modo = (s.left(10).toUpper().contains(QLatin1String("NORMAL")) ? s.left(6) : s.left(12)).trimmed();
    st.posicao = st.modo == QLatin1String("Normal") ? 0 : 1;
    // The marker's position plus ten: the marker and the four characters after it.
    const qsizetype normal = s.indexOf(QLatin1String("NORMAL="));
    s = s.mid(normal < 0 ? 10 : normal + 11);
    st.sefaz = Limpa(AteAntes(s, QStringLiteral("[Estatística]")));
    return st;
}

QString ImpressoraEdoc(bool UtilizaImpressaoEdoc, int Indice, const QString& Texto)
{
    return UtilizaImpressaoEdoc && Indice > 0 ? Texto : QString();
}

bool MDFeAtivo(const QString& Situacao)
{
    return Situacao != QLatin1String("D") && Situacao != QLatin1String("C");
}

QString MensagemDocumentoEmMDFe(const QString& DescricaoSituacao)
{
    return QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a "
                          "situação \"")
           + DescricaoSituacao + QStringLiteral("\"!");
}

}  // namespace korva::edoc
