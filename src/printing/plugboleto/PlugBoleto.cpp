/*
 * Talks to the boleto web service over HTTP: registers titles, has them rendered as PDF, stores
 * the results and prints or opens a batch. Registration, rendering and printing each build a
 * client from the stored settings, post JSON made from the titles dataset and read the answer's
 * _dados member. Registration writes the service's id to the title, and the other two work from
 * that id, so it must come first. Rendering takes two steps: a post returns a protocol, which
 * BuscaLote then polls until the PDF is there. All three move the cursor of the caller's dataset.
 */
#include "src/printing/plugboleto/PlugBoleto.h"

#include "platform/core/Clock.h"
#include "platform/core/Exceptions.h"
#include "platform/db/DataSet.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/dotmatrix/TextEncoder.h"
#include "platform/net/EnderecoSeguro.h"
#include "platform/net/HttpCliente.h"
#include "platform/ui/DialogService.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/JsonResposta.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/RotinasArquivos.h"
#include "src/printing/ArquivosBoleto.h"
#include "src/printing/BoletosArmazenados.h"
#include "src/printing/SubstituicoesObservacao.h"
#include "src/records/receivables/TituloReceber.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSaveFile>
#include <QSettings>
#include <QTextCursor>
#include <QTextEdit>
#include <QThread>
#include <QUrl>

namespace korva::impressao::plugboleto {

using platform::db::DataSet;
using namespace platform::ui;

namespace {

const QString kAvisoImpressao = QStringLiteral("Ocorreu algum Erro ao Solicitar o Processo de Geração de Boletos. ");
const QString kFalhaArquivo = QStringLiteral("Não foi possível abrir o arquivo de boletos: ");
const QColor kVermelho(Qt::red);
const QColor kVerde(0x00, 0x80, 0x00);

struct Chave {
    const char* nome;
    QString ConfiguracaoPlugBoleto::* campo;
};
// One row per setting: the key's name in the settings group and the member it fills. Reading, the
// completeness check and writing all walk this table. CriaHTTPPlugBoleto takes rows 0 and 1 as the
// two addresses, so these must stay first.
constexpr Chave kChaves[] = {
    {"EnderecoApiPlugBoleto", &ConfiguracaoPlugBoleto::EnderecoApiPlugBoleto},
    {"EnderecoImpressaoPlugBoleto", &ConfiguracaoPlugBoleto::EnderecoImpressaoPlugBoleto},
    {"CnpjSoftwareHousePlugBoleto", &ConfiguracaoPlugBoleto::CnpjSoftwareHousePlugBoleto},
    {"TokenSoftwareHousePlugBoleto", &ConfiguracaoPlugBoleto::TokenSoftwareHousePlugBoleto},
    {"CnpjCedentePlugBoleto", &ConfiguracaoPlugBoleto::CnpjCedentePlugBoleto},
};

// The token is a secret: the file stays its owner's only.
void ProtegeArquivo(const QSettings& preferencias)
{
    const QString arquivo = preferencias.fileName();
    if (QFile::exists(arquivo))
        QFile::setPermissions(arquivo, QFile::ReadOwner | QFile::WriteOwner);
}

QString Texto(const Json& valor) { return korva::json::TextoDoValor(valor); }

// A member of an object, null when it or its parent is missing.
const Json& Membro(const Json& objeto, const char* nome)
{
    // Static, because a reference is returned and a local value would be gone. For a found member
    // the reference points into the argument, so callers keep the parsed reply in a variable while
    // they use it.
    static const Json nulo;
    if (!objeto.is_object())
        return nulo;
    const auto it = objeto.find(nome);
    return it == objeto.end() ? nulo : *it;
}

// An index past the end, or a value that is no array, gives null, so a chain such as _falha, first
// element, _erro needs no checks between its steps.
const Json& Elemento(const Json& lista, std::size_t i)
{
    static const Json nulo;
    return lista.is_array() && i < lista.size() ? lista[i] : nulo;
}

Json Analisa(const platform::net::RespostaHttp& resposta, const QString& endereco)
{
    // A reply nested past the bound raises its own text.
    Json json = korva::json::Analisa<Json>({resposta.corpo.constData(), size_t(resposta.corpo.size())});
    if (json.is_discarded())
        throw platform::Exception(QStringLiteral("O serviço de boletos respondeu em %1 com um texto que não é JSON: %2")
                                      .arg(endereco, QString::fromUtf8(resposta.corpo.left(200))));
    return json;
}

bool Sucesso(long status) { return status >= 200 && status < 300; }

// A type of its own, so that ImprimirBoletosPlugBoleto can catch HTTP failures alone and let other
// errors pass.
class ErroStatus : public platform::Exception {
public:
    // The address and the body go in through one two-value arg call, so that a percent-encoded
    // part of the address, such as %2C, is not taken for a placeholder.
    ErroStatus(long status, const QString& endereco, const QByteArray& corpo)
        : platform::Exception(QStringLiteral("O serviço de boletos respondeu %1 em %2: %3")
                                  .arg(status)
                                  .arg(endereco, QString::fromUtf8(corpo.left(200)))),
          status_(status)
    {
    }
    long Status() const { return status_; }

private:
    long status_;
};

platform::net::PedidoHttp Pedido(const ClientePlugBoleto& cliente, const QString& url, const QString& corpo = {})
{
    const auto& c = cliente.configuracao;
    platform::net::PedidoHttp pedido;
    pedido.url = url;
    // The service reads its bodies in the ANSI code page of the workstations it has always served.
    if (!corpo.isEmpty())
        pedido.corpo = platform::dotmatrix::TextEncoder(platform::dotmatrix::CodePage::Windows1252).Encode(corpo);
    pedido.cabecalhos = {
        {"Content-Type", "application/json"},
        // Basic authentication without user name or password.
        {"Authorization", "Basic Og=="},
        {"cnpj-sh", c.CnpjSoftwareHousePlugBoleto.toUtf8()},
        {"token-sh", c.TokenSoftwareHousePlugBoleto.toUtf8()},
        {"cnpj-cedente", c.CnpjCedentePlugBoleto.toUtf8()},
    };
    return pedido;
}

QString ComBarra(const QString& base, const char* caminho)
{
    QString endereco = base;
    while (endereco.endsWith(u'/'))
        endereco.chop(1);
    return endereco + QLatin1String(caminho);
}

// Ids of the service are outside input: each goes percent-encoded.
QString ListaIds(const QStringList& ids)
{
    // Encoding is done per id and the commas are added afterwards: an id "a,b" becomes a%2Cb and
    // cannot pass for two ids.
    QStringList codificados;
    for (const QString& id : ids)
        codificados << QString::fromLatin1(QUrl::toPercentEncoding(QString(id).remove(u'"')));
    return codificados.join(u',');
}

// All ids go in one query parameter, whose spelling the caller may choose. A status outside 200 to
// 299 raises ErroStatus, so whatever is returned is parsed JSON.
Json Consulta(const ClientePlugBoleto& cliente, const QStringList& ids, const char* parametro = "IdIntegracao")
{
    const QString url = ComBarra(cliente.configuracao.EnderecoApiPlugBoleto, "/api/v1/boletos") + u'?'
                        + QLatin1String(parametro) + u'=' + ListaIds(ids);
    const auto resposta = platform::net::Get(Pedido(cliente, url));
    if (!Sucesso(resposta.status))
        throw ErroStatus(resposta.status, url, resposta.corpo);
    return Analisa(resposta, url);
}

// json stays null when the reply contains FALHA, so callers look at texto before they take the
// protocol from json.
struct RespostaRenderizacao {
    QByteArray texto;
    Json json;
};

RespostaRenderizacao SolicitaRenderizacao(const ClientePlugBoleto& cliente, const QString& corpo)
{
    const QString url = ComBarra(cliente.configuracao.EnderecoApiPlugBoleto, "/api/v1/boletos/impressao/lote");
    const auto resposta = platform::net::Post(Pedido(cliente, url, corpo));
    if (!Sucesso(resposta.status))
        throw ErroStatus(resposta.status, url, resposta.corpo);
    RespostaRenderizacao r;
    r.texto = resposta.corpo;
    // Searched in the raw bytes before parsing, so a failure reply need not be valid JSON.
    if (!resposta.corpo.contains("FALHA"))
        r.json = Analisa(resposta, url);
    return r;
}

// The rendered batch, asked for until it is a PDF or the wait runs out.
// An HTTP failure ends the wait at once.
QByteArray BuscaLote(const ClientePlugBoleto& cliente, const QString& protocolo)
{
    if (protocolo.isEmpty())
        throw platform::Exception(QStringLiteral("O serviço de boletos não informou o protocolo da impressão."));
    const QString url = ComBarra(cliente.configuracao.EnderecoImpressaoPlugBoleto, "/api/v1/boletos/impressao/lote/")
                        + QString::fromLatin1(QUrl::toPercentEncoding(protocolo));
    const EsperaLote espera = EsperaLotePlugBoleto();
    QDeadlineTimer prazo(espera.limiteMs);
    for (;;) {
        const auto resposta = platform::net::Get(Pedido(cliente, url));
        if (!Sucesso(resposta.status))
            throw ErroStatus(resposta.status, url, resposta.corpo);
        // Any other successful reply, such as a 202 or a JSON text, counts as not ready yet and is
        // asked for again.
        if (resposta.status == 200 && resposta.corpo.startsWith("%PDF-"))
            return resposta.corpo;
        // The limit is tested after a request, so at least one is made even with a limit of 0. A
        // limit of 30000 reads as 30 seconds in the message.
        if (prazo.hasExpired())
            throw platform::Exception(QStringLiteral("O serviço de boletos não entregou o PDF do protocolo %1 em %2 segundos.")
                                          .arg(protocolo)
                                          .arg(espera.limiteMs / 1000));
        // At least 1 ms: zero would poll without a pause, and a negative value would turn into a
        // huge unsigned wait.
        QThread::msleep(static_cast<unsigned long>(qMax(1, espera.intervaloMs)));
    }
}

QString Protocolo(const Json& resposta) { return Texto(Membro(Membro(resposta, "_dados"), "protocolo")); }

QString TextoCampo(const DataSet& dados, const char* coluna)
{
    const auto* campo = dados.FindField(coluna);
    return campo ? campo->AsString() : QString();
}

// The observation's placeholders; a failed look-up leaves its placeholder as it was.
QString SubstituiMarcadores(QString texto, const DataSet& titulo)
{
    FonteObservacao& fonte = FonteObservacaoBanco();
    const qint64 sequencial = titulo.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
    // The look-up runs only when its marker is in the text, and each call has its own try, so one
    // failure does not hold back the other replacements.
    auto troca = [&](const char* marcador, const std::function<QString()>& valor) {
        try {
            if (texto.contains(QLatin1String(marcador)))
                texto.replace(QLatin1String(marcador), valor());
        } catch (const std::exception&) {
        }
    };
    troca("<numero nota>", [&] { return fonte.NumeroNota(sequencial); });
    troca("<numero pedido>", [&] { return fonte.NumeroPedido(sequencial); });
    try {
        // Both codes are fetched before either is replaced, so when one look-up fails both markers
        // stay.
        const QString cliente = fonte.CodigoCliente(sequencial);
        const QString agente = fonte.CodigoAgente(sequencial);
        texto.replace(QStringLiteral("<codigo cliente>"), cliente).replace(QStringLiteral("<codigo agente>"), agente);
    } catch (const std::exception&) {
    }
    // The phrase appears only for an amount above zero; otherwise the marker is removed and
    // nothing is said about a rebate. The protest days below follow the same rule: 5 gives
    // "Sujeito a Protesto após 5 dias do Vencimento", 0 gives nothing.
    const platform::Decimal abatimento = titulo.FieldByName("DESCONTO_ABATIMENTO")->AsDecimal();
    texto.replace(QStringLiteral("<valor abatimento>"),
                  abatimento > platform::Decimal()
                      ? QStringLiteral(" Conceder Abatimento de R$") + FormatFloat(QStringLiteral(",0.00"), abatimento)
                            + QStringLiteral(" sobre o Valor do Título")
                      : QString());
    texto.replace(QStringLiteral("<valor_multa>"),
                  FormatFloat(QStringLiteral("####0.00"), titulo.FieldByName("VALOR_MULTA")->AsDecimal()));
    const platform::Decimal dias = titulo.FieldByName("DIAS_PROTESTO")->AsDecimal();
    texto.replace(QStringLiteral("<dias protesto>"),
                  dias > platform::Decimal()
                      ? QStringLiteral("Sujeito a Protesto após ") + FloatToStr(dias.ToDouble()) + QStringLiteral(" dias do Vencimento")
                      : QString());
    return texto;
}

QString RetornaTipoRemessaConta(const QVariant& SequencialConta)
{
    // A title without an account has no remittance type; the answer is empty without asking the
    // database.
    if (SequencialConta.isNull() || !SequencialConta.isValid())
        return {};
    return korva::RetornaValorCampo(QStringLiteral("KORVA_FIN.CONTA_CORRENTE"), QStringLiteral("TIPO_REMESSA"),
                                    QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"), QString(), SequencialConta)
        .toString()
        .trimmed();
}

void GravaIntegracaoTituloPlugBoleto(const QString& IdIntegracao, qint64 SequencialTitulo, const QString& TipoRemessa)
{
    // A transaction per title: the id the service gave is committed before the next title is sent,
    // so a later failure does not undo it.
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    korva::registros::TitulosReceber(korva::BancoCompartilhado()).GravaRegistroBoleto(transacao, SequencialTitulo, IdIntegracao,
                                                                                       TipoRemessa);
    transacao.Commit();
}

struct TDadosBoleto {
    qint64 sequencialTitulo = 0;
    platform::Decimal valorBoleto;
    QString nomeArquivo;
    QByteArray arquivoBoleto;
};

// A failure is shown and the caller goes on with the next title.
void GravaBoletoImpressoPlugBoleto(const TDadosBoleto& Dados, const QString& Origem, const QString& Justificativa)
{
    try {
        BoletoArmazenado linha;
        linha.sequencialTituloReceber = Dados.sequencialTitulo;
        linha.nomeArquivo = Dados.nomeArquivo;
        linha.boletoImpresso = Dados.arquivoBoleto;
        linha.valorBoleto = Dados.valorBoleto;
        // The origin is M or A by the calling module; any other Origem leaves both origem and
        // justificativa at the defaults of BoletoArmazenado.
        if (Origem == QLatin1String("FINANCEIRO")) {
            linha.origem = QStringLiteral("M");
            linha.justificativa = Justificativa;
        } else if (Origem == QLatin1String("GESTAO_VENDAS")) {
            linha.origem = QStringLiteral("A");
            linha.justificativa = Justificativa;
        }
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        GravaBoletoArmazenado(transacao, linha);
        transacao.Commit();
    } catch (const platform::EAbort&) {
        // An abort passes through: it must end the caller's loop, not be shown as one title's
        // failure.
        throw;
    } catch (const std::exception& erro) {
        ShowMessage(QString::fromUtf8(erro.what()));
    }
}

// "pb_" + the day + "_" + the id: the id is the service's, so only a plain name is made of it.
QString NomeArquivoRenderizado(const QString& id)
{
    // Id 123 gives pb_, the day as dd-mm-yyyy, then _123.pdf. AjustaNomeArquivo gets only the id,
    // while the loop below replaces control characters in the whole name with "-".
    QString nome = QStringLiteral("pb_%1_%2.pdf").arg(FormatDateTime(QStringLiteral("dd-mm-yyyy"), platform::Clock::Now()),
                                                      AjustaNomeArquivo(id));
    for (QChar& c : nome)
        if (c.unicode() < 0x20)
            c = u'-';
    return korva::NomeArquivoSemPasta(nome);
}

}  // namespace

EsperaLote& EsperaLotePlugBoleto()
{
    // One instance for the whole process, returned by reference: a caller that changes it changes
    // the wait of each later BuscaLote, which copies the values when it starts.
    static EsperaLote espera;
    return espera;
}

// Returns what is stored, gaps included; LeConfiguracaoPlugBoleto is the one that insists on a
// complete set.
ConfiguracaoPlugBoleto LeConfiguracaoArmazenadaPlugBoleto()
{
    QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    ProtegeArquivo(preferencias);
    preferencias.beginGroup(QStringLiteral("PlugBoleto"));
    ConfiguracaoPlugBoleto c;
    for (const auto& chave : kChaves)
        c.*chave.campo = preferencias.value(QLatin1String(chave.nome)).toString().trimmed();
    return c;
}

ConfiguracaoPlugBoleto LeConfiguracaoPlugBoleto()
{
    ConfiguracaoPlugBoleto c = LeConfiguracaoArmazenadaPlugBoleto();
    // Done before the check below, so CnpjCedentePlugBoleto is reported as missing only together
    // with CnpjSoftwareHousePlugBoleto.
    if (c.CnpjCedentePlugBoleto.isEmpty())
        c.CnpjCedentePlugBoleto = c.CnpjSoftwareHousePlugBoleto;
    QStringList faltando;
    for (const auto& chave : kChaves)
        if ((c.*chave.campo).isEmpty())
            faltando << QLatin1String(chave.nome);
    if (!faltando.isEmpty())
        throw platform::Exception(QStringLiteral("Configuração do serviço de boletos incompleta. Informe em PlugBoleto: %1.")
                                      .arg(faltando.join(QStringLiteral(", "))));
    return c;
}

void GravaConfiguracaoPlugBoleto(const ConfiguracaoPlugBoleto& configuracao)
{
    QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    preferencias.beginGroup(QStringLiteral("PlugBoleto"));
    for (const auto& chave : kChaves)
        preferencias.setValue(QLatin1String(chave.nome), configuracao.*chave.campo);
    preferencias.endGroup();
    // sync writes the file out now; without it a first save might leave no file yet for
    // ProtegeArquivo to restrict.
    preferencias.sync();
    ProtegeArquivo(preferencias);
}

ClientePlugBoleto CriaHTTPPlugBoleto()
{
    // Raises when a setting is missing, so each operation stops here before it sends anything.
    ClientePlugBoleto cliente{LeConfiguracaoPlugBoleto()};
    // Both addresses get the token header: neither may be plain http off this machine.
    for (const Chave& chave : {kChaves[0], kChaves[1]})
        if (platform::net::LevariaCredenciaisEmClaro(cliente.configuracao.*chave.campo))
            throw platform::Exception(QStringLiteral("O endereço do serviço de boletos (%1) usa http:// e levaria o token "
                                                     "sem criptografia. Informe um endereço https://.")
                                          .arg(QLatin1String(chave.nome)));
    return cliente;
}

// Compared in upper case, and only this one state is refused; a state not known here still prints.
bool SituacaoPermiteImpressao(const QString& Situacao) { return Situacao.toUpper() != QLatin1String("REJEITADO"); }

void AdicionaLogPlugBoleto(QTextEdit* Log, const QString& Texto, const QColor& Cor)
{
    if (!Log)
        return;
    QTextCursor cursor(Log->document());
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat formato;
    formato.setForeground(Cor);
    formato.setFontWeight(Cor.rgb() == QColor(Qt::black).rgb() ? QFont::Normal : QFont::Bold);
    for (const QString& linha : Texto.split(u'\n')) {
        // The first line of an empty log gets no new block, which would leave a blank line on top.
        if (!Log->document()->isEmpty())
            cursor.insertBlock();
        cursor.insertText(linha, formato);
    }
    if (Log->focusPolicy() != Qt::NoFocus && Log->isEnabled() && Log->isVisible())
        Log->setFocus();
}

// The text is cut into sentences at the full stops, one per message line. The result is either
// empty, for blank text, or exactly eight entries long, padded with empty strings: "Pagar no
// banco. Sem juros." gives two lines and six empty ones.
QStringList MensagensDaObservacao(const QString& texto)
{
    QStringList linhas;
    if (texto.trimmed().isEmpty())
        return linhas;
    QString resto = texto;
    resto.remove(u'\r').remove(u'\n');
    for (int i = 0; i < 8; ++i) {
        const qsizetype ponto = resto.indexOf(u'.');
        if (ponto < 0) {
            linhas << QString();
            continue;
        }
        // The full stop stays with its sentence, so a line found here is never empty; a longer
        // sentence is cut to 70 characters.
        linhas << TFMXUtils::RemoveAcento(resto.left(ponto + 1).trimmed().left(70));
        resto.remove(0, ponto + 1);
    }
    return linhas;
}

QString MontaJSONBoletosPlugBoleto(DataSet* Titulos, std::span<const TDeDadosParaJSON> Mapa, DataSet* Observacao)
{
    // No dataset gives an empty text, while a dataset without rows gives the empty array "[]".
    if (!Titulos)
        return {};
    Json lista = Json::array();
    for (Titulos->First(); !Titulos->Eof(); Titulos->Next()) {
        Json boleto = Json::object();
        PreencheObjeto(boleto, Mapa, *Titulos);
        QString observacao;
        if (Observacao) {
            // Reopening runs the query's BeforeOpen again, which is where the caller binds it to
            // the title under the cursor; without it later boletos would carry the first title's
            // text.
            Observacao->Close();
            Observacao->Open();
            observacao = TextoCampo(*Observacao, "OBSERVACAO_BOLETO");
        }
        const QStringList linhas =
            observacao.trimmed().isEmpty() ? QStringList() : MensagensDaObservacao(SubstituiMarcadores(observacao, *Titulos));
        // Index 0 becomes TituloMensagem01 and index 7 TituloMensagem08. Empty entries sit at the
        // end of the list and add no key.
        for (int i = 0; i < linhas.size(); ++i)
            if (!linhas[i].isEmpty())
                boleto[QStringLiteral("TituloMensagem%1").arg(i + 1, 2, 10, QLatin1Char('0')).toStdString()] =
                    linhas[i].toStdString();
        lista.push_back(std::move(boleto));
    }
    return QString::fromStdString(lista.dump(-1, ' ', false, Json::error_handler_t::replace));
}

QString MontaJSONImpressaoPlugBoleto(const DataSet& Titulos, std::span<const TDeDadosParaJSON> Mapa, const QStringList& Ids)
{
    // Only the dataset's current row is read, for the print kind, so the caller must place the
    // cursor first.
    Json pedido = Json::object();
    PreencheObjeto(pedido, Mapa, Titulos);
    Json boletos = Json::array();
    for (QString id : Ids) {
        id.remove(u'"');
        bool numero = false;
        // An id that is a whole number goes out as a JSON number, the rest as strings: "123" with
        // its quotes becomes 123, 12ab stays text, and so does a number too big for 64 bits.
        const qlonglong valor = id.trimmed().toLongLong(&numero);
        if (numero)
            boletos.push_back(valor);
        else
            boletos.push_back(id.toStdString());
    }
    pedido["Boletos"] = std::move(boletos);
    return QString::fromStdString(pedido.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void IncluirBoletosPlugBoleto(DataSet& Titulos, DataSet* Observacao, QTextEdit* Log)
{
    const ClientePlugBoleto cliente = CriaHTTPPlugBoleto();
    const QString url = ComBarra(cliente.configuracao.EnderecoApiPlugBoleto, "/api/v1/boletos/lote");
    const Json boletos = Json::parse(MontaJSONBoletosPlugBoleto(&Titulos, MapaBoletoPlugBoleto(), Observacao).toStdString());
    QStringList sucessos, falhas;
    // Building the list above left the cursor past the last row, so it goes back to the first.
    // From here index i and the cursor advance together, after each continue too, so boletos[i]
    // belongs to the current row.
    Titulos.First();
    for (std::size_t i = 0; i < boletos.size() && !Titulos.Eof(); ++i, Titulos.Next()) {
        const QString nossoNumero = Titulos.FieldByName("NUMERO_TITULO_BANCO")->AsString();
        // One title per request, in an array of one: a refusal then concerns just that title, and
        // the loop goes on with the next.
        const QString corpo = QStringLiteral("[") + QString::fromStdString(boletos[i].dump(-1, ' ', false, Json::error_handler_t::replace))
                              + QStringLiteral("]");
        const auto resposta = platform::net::Post(Pedido(cliente, url, corpo));
        if (resposta.status == 400) {
            if (Log)
                falhas << QStringLiteral("Boleto com o título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído. ")
                       << QStringLiteral("Verifique os campos Cedente Conta Número, Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios. ");
            else
                ShowMessage(QString::fromUtf8(resposta.corpo));
            MessageDlg(QStringLiteral(" Boleto ") + nossoNumero
                           + QStringLiteral(" não Gerado, Verifique os campos Cedente Conta Número, ")
                           + QStringLiteral("Cedente Código Banco e/ou Cedente Convenio Número. Campos Obrigatórios."),
                       mtWarning, {mbOK});
            continue;
        }
        if (resposta.status == 403) {
            if (Log)
                falhas << QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído.")
                       << QStringLiteral("Número do Banco, Conta e/ou Dígito Verificador Inválidos. ");
            else
                MessageDlg(QStringLiteral(" Boleto ") + nossoNumero
                               + QStringLiteral(" não Gerado, Número do Banco, Conta e/ou Dígito Verificador Inválidos. "),
                           mtWarning, {mbOK});
            continue;
        }
        if (resposta.status != 200)
            continue;
        const Json reply = Analisa(resposta, url);
        const Json& dados = Membro(reply, "_dados");
        const Json& sucesso = Membro(dados, "_sucesso");
        // The service can answer 200 and still refuse the boleto; then there is no _sucesso entry
        // and the reason is looked for in the first _falha.
        if (!sucesso.is_array() || sucesso.empty()) {
            const Json& erros = Membro(Membro(Elemento(Membro(dados, "_falha"), 0), "_erro"), "erros");
            // The error object is shown as text: its escapes become letters and its braces go. A
            // malformed escape raises EConvertError and ends the loop.
            QString texto = TFMXUtils::ReplaceHexToString(
                QString::fromStdString(korva::json::Texto(erros, Json::error_handler_t::replace)));
            texto.remove(u'{').remove(u'}');
            falhas << QStringLiteral("Ocorreu um erro:") + texto;
            continue;
        }
        const QString id = Texto(Membro(sucesso[0], "idintegracao")).trimmed();
        if (id.isEmpty()) {
            // A boleto the service did not identify cannot be rendered later: a failure, not a success.
            const QStringList falha{QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" não foi incluído."),
                                    QStringLiteral("O serviço não devolveu a identificação do boleto.")};
            if (Log)
                falhas << falha;
            else
                MessageDlg(falha.join(u'\n'), mtWarning, {mbOK});
            continue;
        }
        sucessos << QStringLiteral("Boleto com título nosso número ") + nossoNumero + QStringLiteral(" foi incluído.");
        const QString tipoRemessa = RetornaTipoRemessaConta(Titulos.FieldByName("SEQ_CONTA_CORRENTE_DEFAULT")->Value());
        // Stored at once, because SolicitarImpressaoBoletosPlugBoleto and
        // ImprimirBoletosPlugBoleto find the boleto by this id.
        GravaIntegracaoTituloPlugBoleto(id, Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt(), tipoRemessa);
    }
    // Messages are gathered during the loop and written at the end, failures in red ahead of
    // successes in green.
    if (Log) {
        if (!falhas.isEmpty())
            AdicionaLogPlugBoleto(Log, falhas.join(u'\n'), kVermelho);
        if (!sucessos.isEmpty())
            AdicionaLogPlugBoleto(Log, sucessos.join(u'\n'), kVerde);
    }
}

void SolicitarImpressaoBoletosPlugBoleto(DataSet& Titulos, const QString& Origem, const QString& Chamada,
                                         const QString& Justificativa)
{
    const ClientePlugBoleto cliente = CriaHTTPPlugBoleto();
    for (Titulos.First(); !Titulos.Eof(); Titulos.Next()) {
        const auto* campoId = Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO");
        if (campoId->IsNull())
            continue;
        const QString id = campoId->AsString();
        const Json consulta = Consulta(cliente, {id});
        const Json& dados = Membro(consulta, "_dados");
        if (!dados.is_array() || dados.empty())
            continue;
        if (!SituacaoPermiteImpressao(Texto(Membro(dados[0], "situacao"))))
            continue;
        const RespostaRenderizacao renderizacao =
            SolicitaRenderizacao(cliente, MontaJSONImpressaoPlugBoleto(Titulos, MapaImpressaoPlugBoleto(), {id}));
        // Checked before the protocol is read, since json is null here. The second query fetches
        // the reason, and Abort ends the whole run, unlike the skips above; titles already stored
        // keep their rows, each committed by itself.
        if (renderizacao.texto.contains("FALHA")) {
            const Json falha = Consulta(cliente, {id}, "idIntegracao");
            const QString motivo = Texto(Membro(Elemento(Membro(falha, "_dados"), 0), "motivo"));
            MessageDlg(QStringLiteral("Atenção! Boleto em situação de Falha, por favor, verifique os dados do título."), mtWarning,
                       {mbOK});
            MessageDlg(motivo, mtError, {mbOK});
            platform::Abort();
        }
        TDadosBoleto boleto;
        boleto.arquivoBoleto = BuscaLote(cliente, Protocolo(renderizacao.json));
        boleto.sequencialTitulo = Titulos.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsLargeInt();
        boleto.valorBoleto = Titulos.FieldByName("VALOR")->AsDecimal();
        boleto.nomeArquivo = NomeArquivoRenderizado(id);
        // An E-DOC call stores a title's boleto only when none exists, a TITULOS_RECEBER call
        // stores it without that check, and any other Chamada stores nothing.
        if (Chamada == QLatin1String("E-DOC")) {
            if (!ExisteBoletoGerado(boleto.sequencialTitulo))
                GravaBoletoImpressoPlugBoleto(boleto, Origem, Justificativa);
        } else if (Chamada == QLatin1String("TITULOS_RECEBER")) {
            GravaBoletoImpressoPlugBoleto(boleto, Origem, Justificativa);
        }
    }
}

QString ImprimirBoletosPlugBoleto(DataSet& Titulos, const QString& Acao, QTextEdit* Log, const QString& Pasta)
{
    const QString nome = QStringLiteral("MARVESSAPlugBoleto.pdf");
    try {
        const ClientePlugBoleto cliente = CriaHTTPPlugBoleto();
        // Ids written since the dataset was first opened are seen only after reopening it.
        Titulos.Close();
        Titulos.Open();
        QStringList ids;
        for (Titulos.First(); !Titulos.Eof(); Titulos.Next())
            if (const auto* campo = Titulos.FieldByName("ID_INTEGRACAO_PLUGBOLETO"); !campo->IsNull())
                ids << campo->AsString();
        const Json consulta = Consulta(cliente, ids);
        const Json& dados = Membro(consulta, "_dados");
        if (Log && (!dados.is_array() || dados.empty()))
            AdicionaLogPlugBoleto(Log, QStringLiteral("Não foi possível solicitar os Boletos"), kVermelho);
        // The service's own list decides what is printed: ids it does not return, or returns as
        // rejected, drop out of the batch.
        QStringList imprimiveis;
        if (dados.is_array())
            for (const Json& boleto : dados)
                if (SituacaoPermiteImpressao(Texto(Membro(boleto, "situacao"))))
                    imprimiveis << Texto(Membro(boleto, "idintegracao"));
        // The loop above left the cursor past the end. Now it stands on the last title, whose
        // print kind is used for the whole batch.
        if (!Titulos.IsEmpty())
            Titulos.Last();
        const RespostaRenderizacao renderizacao =
            SolicitaRenderizacao(cliente, MontaJSONImpressaoPlugBoleto(Titulos, MapaImpressaoPlugBoleto(), imprimiveis));
        if (renderizacao.texto.contains("FALHA"))
            throw platform::Exception(QString::fromUtf8(renderizacao.texto.left(200)));
        const QByteArray pdf = BuscaLote(cliente, Protocolo(renderizacao.json));

        QString caminho;
        if (Pasta.isEmpty()) {
            caminho = GravaBoletoTemporario(nome, pdf);
        } else {
            // Pasta is joined as it stands, so it must end with a separator. QSaveFile puts the
            // file in place only at commit, so a failed write leaves an earlier file of that name
            // intact.
            caminho = Pasta + nome;
            QSaveFile arquivo(caminho);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(pdf) != pdf.size() || !arquivo.commit())
                throw platform::Exception(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
        }
        if (Acao == QLatin1String("Print") && !korva::ImprimeArquivo(caminho))
            throw platform::Exception(kFalhaArquivo + QStringLiteral("a impressora não aceitou %1.").arg(caminho));
        // Without a desktop program the batch opens in the library's preview
        // (or the clerk is told where it was written).
        if (Acao == QLatin1String("Open"))
            korva::MostraArquivo(caminho);
        return caminho;
    } catch (const ErroStatus&) {
        // Every HTTP failure of the service: the warning as the users know it.
        MessageDlg(kAvisoImpressao, mtWarning, {mbOK});
        // Ends the operation without returning a path. Errors other than ErroStatus, such as a
        // FALHA reply or the PDF wait running out, leave with their own text.
        platform::Abort();
    }
}

}  // namespace korva::impressao::plugboleto
