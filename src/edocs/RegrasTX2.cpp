/*
 * Builds the "name=value" lines sent to the manager and holds small rules applied to a document's
 * data. For a query row, AdicionaCamposTX2 takes the columns in order and asks NomeDoCampoTX2 for
 * each name, which restores lower case from the quoted aliases in the SQL text. Those aliases are
 * parsed once per text and thread, then reused. The remaining functions work on their arguments
 * alone; the series and billing-date checks raise platform::Exception to refuse and simply return
 * when the data passes.
 */
#include "src/edocs/RegrasTX2.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "src/foundation/core/Texto.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>

#include <memory>

#include <utility>

namespace korva::edoc {

namespace {

// The quoted aliases of a query text by their upper-case form. Kept per text,
// shared, so a table in use stays while others are added.
std::shared_ptr<const QHash<QString, QString>> AliasesEntreAspas(const QString& Texto)
{
    // One table per thread, so no lock is needed. An entry stays until its thread ends and is
    // found by the exact SQL text.
    thread_local QHash<QString, std::shared_ptr<const QHash<QString, QString>>> porTexto;
    if (const auto it = porTexto.constFind(Texto); it != porTexto.constEnd())
        return *it;
    // Matches AS in any case, then blanks, then a quoted name; the word boundary keeps a longer
    // word that merely ends in "as" from matching.
    static const QRegularExpression alias(QStringLiteral("\\bAS\\s+\"([^\"]+)\""),
                                          QRegularExpression::CaseInsensitiveOption);
    auto nomes = std::make_shared<QHash<QString, QString>>();
    for (auto m = alias.globalMatch(Texto); m.hasNext();) {
        // Only a name without capitals comes back changed.
        const QString nome = m.next().captured(1);
        // For AS "versao_2" the pair VERSAO_2 to versao_2 is stored; AS "Id" is left out.
        if (nome == nome.toLower())
            nomes->insert(nome.toUpper(), nome);
    }
    porTexto.insert(Texto, nomes);
    return nomes;
}

}  // namespace

QString NomeDoCampoTX2(const QString& NomeDoBanco, const QString& TextoDaConsulta)
{
    // The connection cannot tell "x" from x: both come without capitals and
    // are given in capitals. The original database keeps a quoted alias as written.
    if (NomeDoBanco != NomeDoBanco.toUpper() || TextoDaConsulta.isEmpty())
        return NomeDoBanco;
    const auto nomes = AliasesEntreAspas(TextoDaConsulta);
    // A name missing from the table had no lower-case quoted alias and is returned in capitals, as
    // it came.
    return nomes->value(NomeDoBanco, NomeDoBanco);
}

// Reads the row the data set stands on and does not move it. The last column is the key, so a set
// with fewer than two columns has nothing to write.
void AdicionaCamposTX2(QStringList& Linhas, const platform::db::DataSet& Query)
{
    const int colunas = Query.FieldCount();
    if (colunas < 2)
        return;
    // The SQL text is available only when the data set really is a Query. For any other kind the
    // text stays empty and the names are written as the connection gives them.
    const auto* consulta = dynamic_cast<const platform::db::Query*>(&Query);
    const QString texto = consulta ? consulta->SQL().Text() : QString();
    for (int i = 0; i < colunas - 1; ++i) {
        const platform::db::Field* campo = Query.Fields(i);
        // Only nulls drop the line; a value that folds and trims down to nothing still gives
        // "NAME=".
        if (campo->IsNull())
            continue;
        Linhas << NomeDoCampoTX2(campo->FieldName(), texto) + QLatin1Char('=')
                      + korva::JuntaLinhas(campo->AsString()).trimmed();
    }
}

QString HashCSRT(const QString& Csrt, const QString& ChaveAcesso)
{
    // The order of the two parts matters, CSRT first. Base64 is taken from the 20 raw digest
    // bytes, not from their hexadecimal text, which gives 28 characters ending in one "=".
    const QByteArray digest =
        QCryptographicHash::hash((Csrt + ChaveAcesso).toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toBase64());
}

QStringList LinhasEmail(const QString& Destinatarios, const QString& Transportadora, const QString& Numero, bool NFSe)
{
    QString r = Destinatarios.trimmed();
    QString t = Transportadora.trimmed();
    // Only the NFS-e turns commas into semicolons between addresses; for an NF-e the lists go as
    // typed, apart from the trim.
    if (NFSe) {
        r.replace(QLatin1Char(','), QLatin1Char(';'));
        t.replace(QLatin1Char(','), QLatin1Char(';'));
    }
    QStringList linhas;
    // The carrier is copied in only when there is a recipient; alone, it becomes the recipient
    // itself.
    if (!r.isEmpty()) {
        linhas << QStringLiteral("EmailDestinatario=") + r;
        if (!t.isEmpty())
            linhas << QStringLiteral("EmailCCo=") + t;
    } else if (!t.isEmpty()) {
        linhas << QStringLiteral("EmailDestinatario=") + t;
    }
    // Without an address no subject or body is written either, so the caller gets an empty list.
    if (linhas.isEmpty())
        return linhas;
    if (NFSe) {
        linhas << QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : ") + Numero
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ");
    } else {
        linhas << QStringLiteral("Assunto=NOTA FISCAL ELETRÔNICA : ") + Numero
               << QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ")
               << QStringLiteral("AnexaPDF=1");
    }
    return linhas;
}

QString CodigoBandeiraCartao(const QString& Bandeira)
{
    // "AMEREICAN EXPRESS" is how older rows spell it; both give 03.
    static const std::pair<const char*, const char*> tabela[] = {
        {"VISA", "01"},        {"MASTERCARD", "02"},  {"AMEREICAN EXPRESS", "03"}, {"AMERICAN EXPRESS", "03"},
        {"SOROCRED", "04"},    {"DINERS CLUB", "05"}, {"ELO", "06"},               {"HIPERCARD", "07"},
        {"AURA", "08"},        {"CABAL", "09"},       {"ALELO", "10"},             {"BANES CARD", "11"},
        {"CALCARD", "12"},     {"CREDZ", "13"},       {"DISCOVER", "14"},          {"GOODCARD", "15"},
        {"GREENCARD", "16"},   {"HIPER", "17"},       {"JCB", "18"},               {"MAIS", "19"},
        {"MAXVAN", "20"},      {"POLICARD", "21"},    {"REDECOMPRAS", "22"},       {"SODEXO", "23"},
        {"VALECARD", "24"},    {"VEROCHEQUE", "25"},  {"VR", "26"},                {"TICKET", "27"},
    };
    // Case is ignored but the whole name must match: "visa" gives "01", while "VISA GOLD" gives
    // "99".
    const QString b = Bandeira.toUpper();
    for (const auto& [nome, codigo] : tabela)
        if (b == QLatin1String(nome))
            return QString::fromLatin1(codigo);
    return QStringLiteral("99");
}

void validarSerieEmitentePessoaFisica(int Serie, bool PessoaFisica)
{
    // Both ends are allowed: 920 and 969 pass, 919 and 970 are refused. Issuers that are not
    // individuals pass with any series.
    if (PessoaFisica && (Serie < 920 || Serie > 969))
        throw platform::Exception(QStringLiteral("Atenção! Série %1 não permitida para emitente Pessoa Física. Para "
                                                 "este tipo de emitente utilize série entre 920 e 969")
                                      .arg(Serie));
}

void RegraDataFaturamento(bool ExisteControle, const QString& Situacao, const QString& DataFaturamento,
                          const QString& DataNota)
{
    const QString s = Situacao.trimmed();
    // A missing control row, a blank status and "P" all count as not opened. Only "F" is refused
    // as closed; any other status goes on to the dates.
    if (!ExisteControle || s.isEmpty() || s == u"P")
        throw platform::Exception(
            QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! "));
    if (s == u"F")
        throw platform::Exception(QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! "));
    const QDate fat = QDate::fromString(DataFaturamento, QStringLiteral("dd/MM/yyyy"));
    const QDate nota = QDate::fromString(DataNota, QStringLiteral("dd/MM/yyyy"));
    // Both texts must parse as dd/MM/yyyy before they are compared. If both are bad, the message
    // quotes the billing date.
    if (!fat.isValid() || !nota.isValid())
        throw platform::Exception(QStringLiteral("'%1' não é uma data válida")
                                      .arg(fat.isValid() ? DataNota : DataFaturamento));
    if (nota < fat)
        throw platform::Exception(
            QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                           "escolhida na tela principal! (Data Saída Nota: ")
            + DataNota + QStringLiteral(" Data de Faturamento: ") + DataFaturamento + QStringLiteral(")"));
    // Together with the test above, only equal dates pass: a note one day earlier gets the first
    // message, one day later this one.
    if (nota > fat)
        throw platform::Exception(QStringLiteral("A Data Movimento ") + DataNota
                                  + QStringLiteral(" maior que a Data do Faturamento ") + DataFaturamento);
}

bool CodigoPagamentoAntesDaVigencia(const QString& TipoPagamento, const QDateTime& Agora, const QDateTime& Vigencia)
{
    static const QStringList codigos{QStringLiteral("16"), QStringLiteral("17"), QStringLiteral("18"),
                                     QStringLiteral("19")};
    // The comparison is strict, so from the very instant of Vigencia on the codes are accepted.
    // Other codes give false at any time.
    return codigos.contains(TipoPagamento.trimmed()) && Agora < Vigencia;
}

QString MensagemPagamentoAntesDaVigencia(const QDateTime& Vigencia, const QString& Ambiente)
{
    // The code list in this text is fixed and has to be kept in step with the one in
    // CodigoPagamentoAntesDaVigencia.
    return QStringLiteral("Atenção! Os Códigos de Meio de Pagamento (16, 17, 18 e 19) só estarão válidos a partir do "
                          "dia ")
           + Vigencia.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) + QStringLiteral(" para o ambiente de ")
           + Ambiente + QStringLiteral(".");
}

}  // namespace korva::edoc
