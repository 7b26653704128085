/*
 * Turns errors about values and connections into Portuguese sentences for the user. A
 * NomesDosValores object puts the parameter names of the running statement in force on its thread,
 * and the functions here look up a value's name by its position among the bound values.
 * MensagemDoServidor picks a sentence by SQLSTATE, while RecusaTextoComNul throws on its own check
 * of the values. The names must therefore stay in force until the statement has run, in the same
 * order as the values.
 */
#include "platform/db/MensagensServidor.h"

#include "platform/core/Exceptions.h"

#include <QRegularExpression>

#include <utility>

namespace platform::db {

namespace {

// One chain per thread, so statements on different threads do not see each other's names.
thread_local const NomesDosValores* nomesAtuais = nullptr;

}  // namespace

// The initialisers save the list in force before the body replaces it. Nested objects thus form a
// stack and must be destroyed in reverse order, as local variables are.
NomesDosValores::NomesDosValores(QStringList nomes) : nomes_(std::move(nomes)), anterior_(nomesAtuais)
{
    nomesAtuais = this;
}

NomesDosValores::~NomesDosValores() { nomesAtuais = anterior_; }

QString NomesDosValores::Nome(std::size_t posicao)
{
    // A position with no name gives an empty text, which callers take as a value they cannot
    // report by field.
    if (!nomesAtuais || posicao >= std::size_t(nomesAtuais->nomes_.size()))
        return {};
    return nomesAtuais->nomes_.at(qsizetype(posicao)).toUpper();
}

namespace {

// Text here means anything sent as characters, numbers included; nulls and blobs are passed over.
bool EhTexto(const BoundValue& value)
{
    return !value.null && value.type != FieldType::Blob;
}

// Digits before the decimal point of a number's text, leading zeros left
// out; -1 for a text that is no plain number.
int DigitosInteiros(const QByteArray& texto)
{
    // Group 1 holds the digits before the point: "-0012.50" gives "0012", then "12" once the zeros
    // go, so 2. "0.5" gives 0.
    static const QRegularExpression numero(QStringLiteral(R"(^\s*[-+]?(\d*)(?:\.\d*)?(?:[eE][-+]?\d+)?\s*$)"));
    const auto m = numero.match(QString::fromLatin1(texto));
    if (!m.hasMatch())
        return -1;
    QString inteiros = m.captured(1);
    while (inteiros.startsWith(u'0'))
        inteiros.remove(0, 1);
    return int(inteiros.size());
}

QString TextoLongo(const QString& message, const std::vector<BoundValue>& values)
{
    static const QRegularExpression limite(QStringLiteral(R"(\((\d+)\))"));
    const auto m = limite.match(message);
    if (!m.hasMatch())
        return QStringLiteral("Um texto informado é maior do que o campo aceita.");
    const qsizetype maximo = m.captured(1).toLongLong();
    // The server does not name the column: of the texts past the limit, the
    // one closest to it is taken (a longer one fits a wider column).
    QString campo;
    qsizetype tamanho = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!EhTexto(values[i]) || NomesDosValores::Nome(i).isEmpty())
            continue;
        // Counted after decoding, since the limit is in characters and an accented letter takes
        // two bytes in UTF-8.
        const qsizetype este = QString::fromUtf8(values[i].data).size();
        // With a limit of 10 and texts of 8, 40 and 12 characters, 8 fits, 40 is taken first and
        // 12 then replaces it.
        if (este > maximo && (campo.isEmpty() || este < tamanho)) {
            campo = NomesDosValores::Nome(i);
            tamanho = este;
        }
    }
    if (!campo.isEmpty())
        return QStringLiteral("O campo %1 aceita no máximo %2 caracteres; o texto informado tem %3.")
            .arg(campo)
            .arg(maximo)
            .arg(tamanho);
    return QStringLiteral("Um texto informado é maior do que o campo aceita (no máximo %1 caracteres).").arg(maximo);
}

QString NumeroGrande(const QString& detail, const std::vector<BoundValue>& values)
{
    // "A field with precision 15, scale 2 must round to an absolute value less than 10^13."
    static const QRegularExpression precisao(QStringLiteral(R"(precision (\d+), scale (-?\d+))"));
    const auto m = precisao.match(detail);
    if (!m.hasMatch())
        return QStringLiteral("Um valor informado passa do limite do campo.");
    const int digitos = m.captured(1).toInt();
    const int decimais = m.captured(2).toInt();
    // Precision 15 and scale 2 leave 13 digits before the point.
    const int inteiros = digitos - decimais;
    const QString limite = decimais > 0
                               ? QStringLiteral("até %1 dígitos antes da vírgula e %2 depois").arg(inteiros).arg(decimais)
                               : QStringLiteral("até %1 dígitos").arg(inteiros);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const QString campo = NomesDosValores::Nome(i);
        if (!EhTexto(values[i]) || campo.isEmpty())
            continue;
        // The first named value with too many digits is the one reported.
        if (DigitosInteiros(values[i].data) > inteiros)
            return QStringLiteral("O valor informado no campo %1 passa do limite do campo (%2).").arg(campo, limite);
    }
    return QStringLiteral("Um valor informado passa do limite do campo (%1).").arg(limite);
}

}  // namespace

QString MensagemDoServidor(const QString& sqlState, const QString& message, const QString& detail,
                           const std::vector<BoundValue>& values)
{
    if (sqlState == QStringLiteral("22001"))  // string_data_right_truncation
        return TextoLongo(message, values);
    if (sqlState == QStringLiteral("22003"))  // numeric_value_out_of_range
        return NumeroGrande(detail, values);
    if (sqlState == QStringLiteral("22021") && message.contains(QStringLiteral("0x00")))
        return QStringLiteral("Um texto informado contém um caractere nulo, que não pode ser gravado.");
    return {};
}

// The first value found stops the search. The exception carries 22021, the same state
// MensagemDoServidor recognises for this case.
void RecusaTextoComNul(const std::vector<BoundValue>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!EhTexto(values[i]) || !values[i].data.contains('\0'))
            continue;
        const QString campo = NomesDosValores::Nome(i);
        throw EDatabaseError(campo.isEmpty()
                                 ? QStringLiteral("Um texto informado contém um caractere nulo, que não pode ser "
                                                  "gravado. Retire-o e tente novamente.")
                                 : QStringLiteral("O campo %1 contém um caractere nulo, que não pode ser gravado. "
                                                  "Retire-o e tente novamente.")
                                       .arg(campo),
                             QStringLiteral("22021"));
    }
}

namespace {

QString MensagemDeConexao(const QString& detalhe)
{
    const auto tem = [&](const char* trecho) { return detalhe.contains(QLatin1String(trecho), Qt::CaseInsensitive); };
    if (tem("password authentication failed") || tem("no password supplied") || tem("authentication failed"))
        return QStringLiteral("Não foi possível conectar ao banco de dados: usuário ou senha inválidos.");
    // Both parts are needed: a role that exists but may not log in is also reported as role
    // "name", and has its own sentence below.
    if (tem("role \"") && tem("does not exist"))
        return QStringLiteral("Não foi possível conectar ao banco de dados: o usuário não está cadastrado.");
    if (tem("database \"") && tem("does not exist"))
        return QStringLiteral("Não foi possível conectar: o banco de dados informado não existe.");
    if (tem("too many clients") || tem("connection slots"))
        return QStringLiteral("O servidor de banco de dados não aceita mais conexões neste momento. Tente novamente "
                              "em instantes.");
    if (tem("not permitted to log in") || tem("no pg_hba.conf entry"))
        return QStringLiteral("Não foi possível conectar ao banco de dados: o acesso deste usuário não é permitido.");
    return QStringLiteral("Não foi possível conectar ao banco de dados: o servidor não respondeu. Verifique a rede e "
                          "o endereço do servidor.");
}

}  // namespace

// The base class gets the sentence chosen from the client library's text; 08001 is the SQLSTATE
// for a connection the client could not establish.
EConexaoRecusada::EConexaoRecusada(const QString& detalhe)
    : EDatabaseError(MensagemDeConexao(detalhe), QStringLiteral("08001")), detalhe_(detalhe)
{
}

}  // namespace platform::db
