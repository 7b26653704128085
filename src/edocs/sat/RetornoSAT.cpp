/*
 * Turns the delimited text answered by the SAT manager into structures and statuses, and builds
 * the tag lines and request paths sent to it. The three reply readers first demand a delimiter and
 * then cut fields by number with Campo; send and cancel also use FimDoCampo to take the whole tail
 * as the description. The status read this way can then be handed to the functions that fill a
 * TRetornoManager. No state is kept between calls, and refusals are raised as platform::Exception.
 */
#include "src/edocs/sat/RetornoSAT.h"

#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/nfce/RegrasTX2NFCe.h"
#include "src/foundation/core/Texto.h"

namespace korva::edoc::sat {

namespace {

// Held as UTF-8 bytes because of its accents, so it has to pass through fromUtf8 before it is
// shown.
const char* const kDelimitadorDiferente =
    "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema está diferente do Delimitador "
    "configurado no NeverStop, por favor verifique.";

// Where field n ends (the index of its closing delimiter), -1 when it has none.
qsizetype FimDoCampo(const QString& Resposta, const QString& Delimitador, int n)
{
    // In "P|K|06000|ok" with n = 3 the delimiters stand at 1, 3 and 9, and 9 is returned. The
    // start advances by the delimiter's full length, so one of several characters works too.
    qsizetype inicio = 0;
    for (int i = 1; i <= n; ++i) {
        const qsizetype fim = Resposta.indexOf(Delimitador, inicio);
        if (fim < 0)
            return -1;
        if (i == n)
            return fim;
        inicio = fim + Delimitador.size();
    }
    // Reached only for n below 1, when the loop does not run.
    return -1;
}

}  // namespace

QString Campo(const QString& Resposta, const QString& Delimitador, int n)
{
    // An empty delimiter would match at every position, so the whole reply counts as field 1.
    if (Delimitador.isEmpty())
        return n == 1 ? Resposta : QString();
    // In "a|b" field 2 starts at 2 and has no closing delimiter, so it is "b"; for field 3 the
    // second search fails and the result is empty.
    qsizetype inicio = 0;
    for (int i = 1; i < n; ++i) {
        const qsizetype fim = Resposta.indexOf(Delimitador, inicio);
        if (fim < 0)
            return {};
        inicio = fim + Delimitador.size();
    }
    const qsizetype fim = Resposta.indexOf(Delimitador, inicio);
    return fim < 0 ? Resposta.mid(inicio) : Resposta.mid(inicio, fim - inicio);
}

void ExigeDelimitador(const QString& Resposta, const QString& Delimitador)
{
    // The empty delimiter needs a test of its own, because contains() is true for an empty string.
    if (Delimitador.isEmpty() || !Resposta.contains(Delimitador))
        throw platform::Exception(QString::fromUtf8(kDelimitadorDiferente));
}

RetornoEnvio LeRetornoEnvio(const QString& Resposta, const QString& Delimitador)
{
    ExigeDelimitador(Resposta, Delimitador);
    RetornoEnvio r;
    r.protocolo = Campo(Resposta, Delimitador, 1);
    r.chave = Campo(Resposta, Delimitador, 2);
    r.stat = Campo(Resposta, Delimitador, 3);
    // The cut is at the delimiter, and later ones stay in the text: "P|K|06000|ok|x" gives
    // "|ok|x". A reply that ends with the status has no closing delimiter there and gives an empty
    // description.
    const qsizetype fim = FimDoCampo(Resposta, Delimitador, 3);
    r.descricao = fim < 0 ? QString() : Resposta.mid(fim);
    return r;
}

// Differs from the send's reply in having no key, so the status is field 2 and the description
// starts at the delimiter that ends it.
RetornoCancelamento LeRetornoCancelamento(const QString& Resposta, const QString& Delimitador)
{
    ExigeDelimitador(Resposta, Delimitador);
    RetornoCancelamento r;
    r.protocolo = Campo(Resposta, Delimitador, 1);
    r.stat = Campo(Resposta, Delimitador, 2);
    const qsizetype fim = FimDoCampo(Resposta, Delimitador, 2);
    r.descricao = fim < 0 ? QString() : Resposta.mid(fim);
    return r;
}

RetornoConsulta LeRetornoConsulta(const QString& Resposta, const QString& Delimitador)
{
    ExigeDelimitador(Resposta, Delimitador);
    RetornoConsulta r;
    r.chave = Campo(Resposta, Delimitador, 1);
    r.stat = Campo(Resposta, Delimitador, 3);
    // Without hyphens the date is yyyymmdd, with the day at 6, the month at 4 and the year at 0,
    // so a date that comes without hyphens reads the same. An empty field gives "//", which
    // MomentoEmissao later turns into an empty moment.
    const QString data = Campo(Resposta, Delimitador, 5).remove(QLatin1Char('-'));
    r.dataEmissao = data.mid(6, 2) + QLatin1Char('/') + data.mid(4, 2) + QLatin1Char('/') + data.mid(0, 4);
    r.horaEmissao = Campo(Resposta, Delimitador, 6);
    r.numeroCupom = Campo(Resposta, Delimitador, 7);
    r.descricao = Campo(Resposta, Delimitador, 10);
    return r;
}

// "EXCEPTION|5|Falha" loses its first two fields and raises " Falha". With a single delimiter only
// the first field goes; with none, or with an empty delimiter, the whole reply is raised.
void VerificaExcecao(const QString& Resposta, const QString& Delimitador)
{
    if (!Resposta.toUpper().contains(QLatin1String("EXCEPTION")))
        return;
    QString resto = Resposta;
    for (int i = 0; i < 2; ++i) {
        const qsizetype p = Delimitador.isEmpty() ? -1 : resto.indexOf(Delimitador);
        if (p >= 0)
            resto = resto.mid(p + Delimitador.size());
    }
    throw platform::Exception(QLatin1Char(' ') + resto);
}

bool RegistroNaoEncontrado(const QString& Resposta)
{
    return Resposta.contains(QLatin1String("Nenhum registro foi encontrado"), Qt::CaseInsensitive);
}

// ConsultarCFeSAT hands the resulting situation to the coupon update, which skips an empty one. A
// result that arrives without a situation and meets an unknown status therefore leaves the coupon
// unwritten.
void AplicaStatusConsulta(TRetornoManager& Retorno, const QString& Stat)
{
    if (Stat == u"06000") {
        Retorno.situacao = QStringLiteral("A");
        Retorno.codigoRetorno = QStringLiteral("100");
        Retorno.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (Stat == u"07000") {
        Retorno.situacao = QStringLiteral("C");
        Retorno.codigoRetorno = QStringLiteral("101");
        Retorno.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
}

void AplicaStatusCancelamento(TRetornoManager& Retorno, const QString& Stat, const QString& Descricao)
{
    if (Stat == u"07000") {
        Retorno.situacao = QStringLiteral("C");
        Retorno.descricaoRetorno = Descricao;
    } else {
        // Emptied so that a refused cancel cannot pass for a done one. The return code is not set
        // in either branch.
        Retorno.situacao.clear();
        Retorno.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + Stat
                                   + QStringLiteral(": ") + Descricao;
    }
}

bool EnvioEmVerde(const QString& Situacao, short CodigoFormaEmissao)
{
    if (Situacao == u"A")
        return true;
    // R under form 1 is red, while under any other form code it is green.
    return CodigoFormaEmissao != 1 && (Situacao == u"R" || Situacao == u"C");
}

void GerarTags(QStringList& Arquivo, const platform::db::DataSet& Tags)
{
    for (int i = 0; i < Tags.FieldCount(); ++i) {
        const platform::db::Field* campo = Tags.Fields(i);
        // Columns placed after FIM in the SQL can serve the query without reaching the text.
        if (campo->FieldName().compare(QLatin1String("FIM"), Qt::CaseInsensitive) == 0)
            return;
        // A null writes no line at all, whereas an empty text still writes "name=".
        if (campo->IsNull())
            continue;
        // A line break inside a value would start a new line and look like another tag, hence the
        // folding.
        Arquivo << campo->FieldName() + QLatin1Char('=')
                       + korva::JuntaLinhas(ReplaceCaracteres(campo->AsString())).trimmed();
    }
}

QString CaminhoImpressao(const QString& FormaImpressao, const QString& Chave, const QString& Impressora)
{
    // Key and printer name are encoded because a character such as "&" inside them would end the
    // parameter early.
    const QString base = QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + CodificaUrl(Chave);
    if (FormaImpressao == u"E") {
        QString caminho = base + QStringLiteral("&Url=0&ModoImpressao=impressora");
        if (!Impressora.isEmpty())
            caminho += QStringLiteral("&Impressora=") + CodificaUrl(Impressora);
        return caminho + QStringLiteral("&quantidade=1");
    }
    return base + QStringLiteral("&Url=1&ModoImpressao=PDF");
}

QString CaminhoConsulta(const QString& IdCupom)
{
    return QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + CodificaUrl(IdCupom);
}

QString TextoIdCupom(double Id)
{
    // An id of 1234567 goes through qint64, since the default format of a double keeps six digits
    // and would give "1.23457e+06". The id must fit a qint64. 12.5 fails the comparison and comes
    // out as "12.5".
    if (Id == double(qint64(Id)))
        return QString::number(qint64(Id));
    return QString::number(Id, 'g', 15);
}

QString DigitosChave(const QString& Chave)
{
    // Only ASCII digits pass, which is narrower than QChar::isDigit. "CFe35-12" gives "3512"; a
    // key without digits gives an empty string, which ImprimirCFE refuses.
    QString d;
    for (const QChar c : Chave)
        if (c >= u'0' && c <= u'9')
            d += c;
    return d;
}

void ValidaParametros(const ParametrosCupomSAT& p)
{
    // A value of blanks alone counts as missing. recusa throws, so the order of the tests decides
    // which message is seen when several values are absent.
    const auto vazio = [](const QString& v) { return v.trimmed().isEmpty(); };
    const auto recusa = [](const char* m) { throw platform::Exception(QString::fromUtf8(m)); };
    if (vazio(p.porta) || vazio(p.ip))
        recusa("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT.");
    if (vazio(p.delimitador))
        recusa("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
               "korva_pdv.parametros campo sat_delimitador.");
    if (vazio(p.cnpjSoftwareHouse))
        recusa("O CNPJ da Software House não está parametrizado.");
    if (vazio(p.versao))
        recusa("A versão do SAT utilizado não está parametrizada.");
    if (vazio(p.modeloDocumento))
        recusa("O modelo de documento utilizado para o SAT não está parametrizado.");
    if (vazio(p.assinatura))
        recusa("A assinatura do SAT não está parametrizada.");
    // The address is demanded only when the coupon names its customer.
    if (!p.informadoCliente)
        return;
    if (vazio(p.uf))
        recusa("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
    if (vazio(p.municipio))
        recusa("O município do cliente não foi informado. Por favor verifique se o município está informado no "
               "cadastro do cliente.");
    if (vazio(p.bairro))
        recusa("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro "
               "do cliente.");
    if (vazio(p.endereco))
        recusa("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no "
               "cadastro do cliente.");
}

}  // namespace korva::edoc::sat
