/*
 * Sends a coupon to the SAT manager over HTTP, queries, cancels and prints it, and records the
 * outcome in the coupon's database. TF_SAT holds the prepared queries, the authentication cookie
 * and the two HTTP calls; TSAT runs the operations on top of it. A send builds the tag text, posts
 * it, stores it, reads the status, then queries the manager for the final key and number, updates
 * the coupon and prints. The readers leave each reply in TSAT's members, which the following steps
 * use, so a reply must be read before its values are taken. Failures travel as exceptions, except
 * a refused cancel, which comes back in the result.
 */
#include "src/edocs/sat/SAT.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/net/HttpCliente.h"
#include "src/edocs/BaixaPdfManager.h"
#include "src/edocs/ClienteManager.h"
#include "src/edocs/nfce/RegrasTX2NFCe.h"
#include "src/edocs/sat/RetornoSAT.h"
#include "src/edocs/sat/SQLSAT.h"
#include "src/foundation/core/ArquivoTemporario.h"
#include "src/foundation/forms/RotinasArquivos.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QUrl>

namespace korva::edoc::sat {

namespace {

// A query without rows gives empty strings. A coupon that is not found thus ends in the
// missing-parameter message of the constructor and not in a failed field read.
QString Texto(const platform::db::Query& q, const char* campo)
{
    return q.IsEmpty() ? QString() : q.FieldByName(campo)->AsString();
}

// The status is judged before the body is decoded, so an error page never reaches the field
// readers.
QString RespostaDe(const platform::net::RespostaHttp& resposta)
{
    // The page of an error status is the server's, not a message for the clerk.
    if (resposta.status >= 400)
        throw platform::Exception(QStringLiteral("O Manager e-Doc recusou o pedido (HTTP %1).").arg(resposta.status));
    // The content type goes along because the decoding of the bytes depends on it.
    const QString texto = DecodificaResposta(resposta.corpo, resposta.tipoConteudo);
    // A NUL would cut the reply short where it stands for every reading.
    if (texto.contains(QChar(0)))
        throw platform::Exception(QStringLiteral("A resposta do gerenciador traz um caractere nulo e foi recusada."));
    return texto;
}

// The transport's failures as the clerk reads them.
platform::Exception FalhaDeTransporte(const platform::net::ErroHttp& Erro, const QString& Url)
{
    // Returns the exception and leaves the throw to Get and Post. An error of none of the three
    // kinds keeps its own text.
    if (Erro.RespostaGrandeDemais())
        return platform::Exception(QStringLiteral("A resposta do gerenciador passa de %1 bytes e foi recusada.")
                                       .arg(ClienteManager::kTamanhoMaximoResposta));
    if (Erro.TempoEsgotado())
        return platform::Exception(QStringLiteral("O Manager e-Doc do SAT não respondeu no tempo limite."));
    // Path and query are removed, so the message shows where the connection failed without the
    // coupon id or key carried in the request.
    if (Erro.ConexaoRecusada())
        return platform::Exception(QStringLiteral("Não foi possível conectar ao Manager e-Doc em %1.")
                                       .arg(QUrl(Url).adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString()));
    return platform::Exception(QString::fromStdString(Erro.what()));
}

// "dd/mm/yyyy" and "hh:mm:ss" (or "hhmmss") of a query reply as an ISO moment;
// empty when they do not make one.
QString MomentoEmissao(const QString& Data, const QString& Hora)
{
    // "142530" becomes "14:25:30" before the parse; a time that already has colons is left alone.
    QString hora = Hora.trimmed();
    if (hora.size() == 6 && !hora.contains(QLatin1Char(':')))
        hora = hora.left(2) + QLatin1Char(':') + hora.mid(2, 2) + QLatin1Char(':') + hora.mid(4, 2);
    QDateTime m = QDateTime::fromString(Data + QLatin1Char(' ') + hora, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    // A time that cannot be read does not lose the date: the date alone is parsed and gives
    // midnight. If that fails too, as with "//", the result is empty.
    if (!m.isValid())
        m = QDateTime::fromString(Data, QStringLiteral("dd/MM/yyyy"));
    return m.isValid() ? m.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

}  // namespace

// A setting that is absent reads as an empty string, so no error is raised here. The four values
// are given by position: CNPJ, group, user, password.
CredenciaisSAT CredenciaisSATDaInstalacao()
{
    QSettings s(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    s.beginGroup(QStringLiteral("SAT"));
    return {s.value(QStringLiteral("Cnpj")).toString(), s.value(QStringLiteral("Grupo")).toString(),
            s.value(QStringLiteral("Usuario")).toString(), s.value(QStringLiteral("Senha")).toString()};
}

// Leitura serves only the query of the coupon's parameters; the other four, like the writes, use
// Cupom. The queries are prepared but not opened, and both databases must stay alive while they
// are used. The cookie is computed once here, so credentials changed later need a new object.
TF_SAT::TF_SAT(platform::db::Database& Leitura, platform::db::Database& Cupom, const CredenciaisSAT& Credenciais)
    : ConexaoCupom(Cupom),
      cookie_(CabecalhoAutenticacao(Credenciais.cnpj, Credenciais.grupo, Credenciais.usuario, Credenciais.senha))
{
    const auto prepara = [](platform::db::Query& q, platform::db::Database& banco, const char* nome,
                            const QString& sql) {
        q.SetDatabase(&banco);
        q.Name = QString::fromLatin1(nome);
        q.SQL().SetText(sql);
    };
    prepara(Q_PDV_CUPOM, Leitura, "Q_PDV_CUPOM", sql::ParametrosCupom());
    prepara(Q_PARAMETRO_PDV, Cupom, "Q_PARAMETRO_PDV", sql::ParametroPDV());
    prepara(Q_TagsSAT, Cupom, "Q_TagsSAT", sql::TagsSAT());
    prepara(Q_TagsSatItem, Cupom, "Q_TagsSatItem", sql::TagsSatItem());
    prepara(Q_TagsRecebCupom, Cupom, "Q_TagsRecebCupom", sql::TagsRecebCupom());
}

// Only ErroHttp is translated; the refusals raised by RespostaDe pass through as they are. The
// size limit makes the transport give up on an oversized reply, which FalhaDeTransporte then
// reports.
QString TF_SAT::Get(const QString& Url, int TempoLimiteMs) const
{
    platform::net::PedidoHttp pedido;
    pedido.url = Url;
    pedido.tempoLimiteMs = TempoLimiteMs;
    pedido.tamanhoMaximoResposta = ClienteManager::kTamanhoMaximoResposta;
    pedido.cabecalhos = {{"Accept", "*/*"}, {"Content-Language", "pt-br"}, {"Cookie", cookie_}};
    try {
        return RespostaDe(platform::net::Get(pedido));
    } catch (const platform::net::ErroHttp& erro) {
        throw FalhaDeTransporte(erro, Url);
    }
}

// Corpo goes out exactly as given under the form content type, so the caller must encode it first,
// as the send and the cancel do with CodificaUrl.
QString TF_SAT::Post(const QString& Url, const QByteArray& Corpo, int TempoLimiteMs) const
{
    platform::net::PedidoHttp pedido;
    pedido.url = Url;
    pedido.tempoLimiteMs = TempoLimiteMs;
    pedido.tamanhoMaximoResposta = ClienteManager::kTamanhoMaximoResposta;
    pedido.corpo = Corpo;
    pedido.cabecalhos = {{"Accept", "*/*"},
                         {"Content-Language", "pt-br"},
                         {"Cookie", cookie_},
                         {"Content-Type", "application/x-www-form-urlencoded"}};
    try {
        return RespostaDe(platform::net::Post(pedido));
    } catch (const platform::net::ErroHttp& erro) {
        throw FalhaDeTransporte(erro, Url);
    }
}

// The namespace is spelled out because the bare name would find this method and not the free
// function.
void TF_SAT::GerarTags(QStringList& Arquivo, const platform::db::DataSet& Q_Tags)
{
    sat::GerarTags(Arquivo, Q_Tags);
}

QString TF_SAT::ReplaceCaracteres(const QString& Valor)
{
    return korva::edoc::ReplaceCaracteres(Valor);
}

// tipoConexao chooses only the database that reads the parameters: Cupom for tcDBE, Compartilhada
// otherwise. Coupon updates go to Cupom in both cases.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao, platform::db::Database& Cupom,
           platform::db::Database& Compartilhada, const CredenciaisSAT& Credenciais)
    : F_SAT(tipoConexao == TTipoConexao::tcDBE ? Cupom : Compartilhada, Cupom, Credenciais)
{
    platform::db::Query& q = F_SAT.Q_PDV_CUPOM;
    q.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(id_cupom);
    q.Open();
    FPortaSat = Texto(q, "SAT_PORTA");
    FIpSat = Texto(q, "SAT_IP");
    FSequencialPDV = q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_PDV")->AsFloat();
    FNumeroCupom = Texto(q, "NUMERO_CUPOM");
    FDelimitador = Texto(q, "SAT_DELIMITADOR");
    FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
    FSerie = Texto(q, "SAT_SERIE");
    FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
    ParametrosCupomSAT p;
    p.porta = FPortaSat;
    p.ip = FIpSat;
    p.delimitador = FDelimitador;
    p.cnpjSoftwareHouse = Texto(q, "CNPJ_SOFTWARE_HOUSE");
    p.versao = Texto(q, "SAT_VERSAO");
    p.modeloDocumento = Texto(q, "SAT_ID_MODELO_DOCUMENTO");
    p.assinatura = Texto(q, "SAT_SIGN_AC");
    // Without a row the customer counts as not informed, and the address checks are skipped.
    p.informadoCliente = !q.IsEmpty() && q.FieldByName("INFORMADO_CLIENTE")->AsInteger() == 1;
    p.uf = Texto(q, "CLI_UF");
    p.municipio = Texto(q, "CLI_MUNI");
    p.bairro = Texto(q, "CLI_BAIRRO");
    p.endereco = Texto(q, "CLI_END");
    // The values have been copied into members and p by now, so the query can close before the
    // validation, which may throw and leave no TSAT behind.
    q.Close();
    FIdCupom = TextoIdCupom(id_cupom);
    ValidaParametros(p);
}

// For work tied to a point of sale and not to one coupon. It sets neither the coupon id nor the
// delimiter, and checks only the address. ImprimirCFE needs nothing beyond what is loaded here.
TSAT::TSAT(PorPDV, double sequencialPDV, platform::db::Database& Cupom, const CredenciaisSAT& Credenciais)
    : F_SAT(Cupom, Cupom, Credenciais)
{
    platform::db::Query& q = F_SAT.Q_PARAMETRO_PDV;
    q.ParamByName(QStringLiteral("SEQUENCIAL_PDV"))->SetValue(sequencialPDV);
    q.Open();
    FPortaSat = Texto(q, "SAT_PORTA");
    FIpSat = Texto(q, "SAT_IP");
    FSequencialPDV = q.IsEmpty() ? 0 : q.FieldByName("SEQUENCIAL_PDV")->AsFloat();
    FNomeImpressora = Texto(q, "NFCE_IMPRESSORA");
    FSerie = Texto(q, "SAT_SERIE");
    FFormaImpressao = Texto(q, "FORMA_IMPRESSAO");
    q.Close();
    if (FPortaSat.trimmed().isEmpty() || FIpSat.trimmed().isEmpty())
        throw platform::Exception(QStringLiteral(
            "Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
}

// Caminho has to begin with "/", as nothing is put between the port and it.
QString TSAT::Endereco(const QString& Caminho) const
{
    return QStringLiteral("http://") + FIpSat + QLatin1Char(':') + FPortaSat + Caminho;
}

// Writes the header tags, then one block for each item and one for each payment, between INCLUIR
// and SALVAR. The text is collected in a local list and given to rCFe only at the end, so a
// failure leaves the previous content of rCFe in place.
void TSAT::GerarTX2Sat(TNFCe& rCFe, const ImpressaoPDV& q_Parametros, QTextEdit*)
{
    QStringList texto{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom,
                      QStringLiteral("INCLUIR")};
    // Closing first makes a second send read the coupon again instead of reusing rows from the
    // earlier one.
    const auto abre = [this](platform::db::Query& q) {
        q.Close();
        q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetValue(FIdCupom.toDouble());
        q.Open();
    };
    try {
        abre(F_SAT.Q_TagsSAT);
        if (!F_SAT.Q_TagsSAT.IsEmpty())
            GerarTags(texto, F_SAT.Q_TagsSAT);
        abre(F_SAT.Q_TagsSatItem);
        // The opening and closing lines stand around the tags of each row, so two items give two
        // separate blocks. A query without rows adds none.
        for (; !F_SAT.Q_TagsSatItem.Eof(); F_SAT.Q_TagsSatItem.Next()) {
            texto << QStringLiteral("INCLUIRITEM");
            GerarTags(texto, F_SAT.Q_TagsSatItem);
            texto << QStringLiteral("SALVARITEM");
        }
        abre(F_SAT.Q_TagsRecebCupom);
        for (; !F_SAT.Q_TagsRecebCupom.Eof(); F_SAT.Q_TagsRecebCupom.Next()) {
            texto << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
            GerarTags(texto, F_SAT.Q_TagsRecebCupom);
            texto << QStringLiteral("SALVARPARTE=PAGAMENTO");
        }
        // The printer line is written only when the manager itself prints, which is form "E", and
        // a printer is named.
        if (q_Parametros.formaImpressao == u"E" && !q_Parametros.impressora.isEmpty())
            texto << QStringLiteral("Impressora=") + q_Parametros.impressora;
        texto << QStringLiteral("SALVAR");
    } catch (...) {
        F_SAT.Q_TagsSAT.Close();
        F_SAT.Q_TagsSatItem.Close();
        F_SAT.Q_TagsRecebCupom.Close();
        throw;
    }
    F_SAT.Q_TagsSAT.Close();
    F_SAT.Q_TagsSatItem.Close();
    F_SAT.Q_TagsRecebCupom.Close();
    rCFe.NFCe = texto;
}

// Raises unless every step succeeds, so a returned result belongs to a coupon that was accepted,
// queried and printed. Whatever the cause, the caller gets a platform::Exception with one common
// prefix, so the type of the inner error is lost.
TRetornoManager TSAT::enviarCFESat(TNFCe& rCFe, const ImpressaoPDV& q_Parametros, QTextEdit* mmFita)
{
    TRetornoManager retorno;
    retorno.id_documento = rCFe.id_NFCe;
    try {
        GerarTX2Sat(rCFe, q_Parametros, mmFita);
        // The lines are joined with CR LF and encoded as a whole; the same text, not encoded, is
        // what the coupon stores.
        const QString texto = rCFe.NFCe.join(QStringLiteral("\r\n"));
        const QString resposta =
            F_SAT.Post(Endereco(QStringLiteral("/ManagerAPIWeb/nfce/envia")), CodificaUrl(texto).toUtf8());
        // Stored once the manager has answered and before the reply is judged, so a refused coupon
        // still keeps the text that was sent. A failed Post skips it.
        atualizarTX2(texto);
        verificarExcecao(resposta);
        // Tested before the reply is read, because an empty reply has no delimiter and would
        // otherwise be reported as a delimiter mismatch.
        if (resposta.isEmpty())
            throw platform::Exception(
                QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        if (lerRetornoEnvio(resposta) != u"06000")
            throw platform::Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + resposta);
        // The result goes in with its document id and comes back with number, key and situation.
        // The query also replaces FChave, so the print below uses the key from the query's reply.
        retorno = ConsultarCFeSAT(retorno);
        ImprimirCFE(FChave);
    } catch (const std::exception& erro) {
        throw platform::Exception(
            QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r")
            + TextoDoErro(erro));
    }
    return retorno;
}

// Takes the result by value, fills it in and returns it, so fields set by the caller, such as the
// document id, are kept. It also writes the coupon, so a query is not a mere read.
TRetornoManager TSAT::ConsultarCFeSAT(TRetornoManager Retorno)
{
    const QString resposta = F_SAT.Get(Endereco(CaminhoConsulta(FIdCupom)));
    if (resposta.isEmpty())
        throw platform::Exception(
            QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Comes before the exception check, so a reply holding both texts raises the specific
    // TRegistroNaoEncontrado, which a caller can tell apart from other failures.
    if (RegistroNaoEncontrado(resposta))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    verificarExcecao(resposta);
    // Must precede the lines below, which take number, key and status from the members it fills.
    lerRetornoConsulta(resposta);
    Retorno.numero_documento = FNumeroCupomConsulta;
    Retorno.chaveAcesso = FChave;
    AplicaStatusConsulta(Retorno, FStat);
    atualizarCupom(Retorno.situacao);
    return Retorno;
}

// Only reports: the coupon in the database is not changed here. A status other than "07000"
// returns with an empty situation, so the caller has to look at it; an exception reply or one
// without a delimiter raises.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&)
{
    // The justification is not part of the SAT's cancel request.
    const QString resposta = F_SAT.Post(Endereco(QStringLiteral("/ManagerAPIWeb/nfce/cancela")),
                                        CodificaUrl(QStringLiteral("chavenota=") + Chave_Acesso).toUtf8());
    // An exception reply may hold delimiters too, and would then be read as protocol and status if
    // this check came second.
    verificarExcecao(resposta);
    lerRetornoCancelamento(resposta);
    TRetornoManager retorno;
    retorno.chaveAcesso = Chave_Acesso;
    retorno.protocoloCancelamento = FProtocolo;
    AplicaStatusCancelamento(retorno, FStat, FDescricao);
    return retorno;
}

// With form "E" the request itself makes the manager print, and its reply is returned. Otherwise
// the reply is the address of a PDF, which is downloaded, printed here and its address returned.
QString TSAT::ImprimirCFE(const QString& chaveAcesso)
{
    try {
        const QString resposta = F_SAT.Get(Endereco(CaminhoImpressao(FFormaImpressao, chaveAcesso, FNomeImpressora)));
        if (FFormaImpressao == u"E")
            return resposta;
        // The file is named by the key's digits alone.
        const QString digitos = DigitosChave(chaveAcesso);
        if (digitos.isEmpty())
            throw platform::Exception(QStringLiteral("Chave de acesso do CF-e inválida."));
        // One folder for each key, inside the private temporary folder. Since the name holds
        // digits only, it cannot contain a path separator.
        const QString pasta = korva::PastaTemporariaPrivada() + QLatin1Char('/') + digitos;
        QDir().mkpath(pasta);
        // Restricted to the owner before the PDF is written into it.
        QFile::setPermissions(pasta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString arquivo = pasta + QLatin1Char('/') + digitos + QStringLiteral(".pdf");
        // The download carries the same cookie as the other requests. A bad address and a failed
        // download are told apart below, each with its own message.
        const BaixaPdf pdf = BaixaPdfDoManager(resposta, arquivo, {{"Cookie", F_SAT.Cookie()}});
        // The reply may be a whole page instead of an address, so at most 200 characters of it
        // enter the message.
        if (!pdf.enderecoValido)
            throw platform::Exception(QStringLiteral("Endereço do PDF do CF-e inválido: ") + resposta.left(200));
        if (!pdf.baixado)
            throw platform::Exception(pdf.erro);
        if (!korva::ImprimeArquivo(arquivo))
            throw platform::Exception(QStringLiteral("Não foi possível imprimir o arquivo ") + arquivo);
        return resposta;
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
}

void TSAT::atualizarCupom(const QString& situacao)
{
    // No known status means nothing to record, and the coupon keeps what it has.
    if (situacao.isEmpty())
        return;
    try {
        platform::db::Transaction t(F_SAT.ConexaoCupom);
        platform::db::Query u(&F_SAT.ConexaoCupom);
        u.SQL().SetText(sql::AtualizaCupom());
        u.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao);
        u.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(FChave);
        u.ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsString(FNumeroCupomConsulta.trimmed());
        u.ParamByName(QStringLiteral("SERIE"))->SetAsString(FSerie.trimmed());
        // When date and time make no valid moment, an empty text is passed as the parameter.
        u.ParamByName(QStringLiteral("DATA_EMISSAO"))->SetAsString(MomentoEmissao(FDataEmissao, FHoraEmissao));
        u.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(FIdCupom.toDouble());
        u.ExecSQL();
        t.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Falha ao atualizar o cupom! ") + TextoDoErro(erro));
    }
}

// Runs in a transaction of its own, apart from the later coupon update, so a failure there does
// not take the stored text away.
void TSAT::atualizarTX2(const QString& texto)
{
    try {
        platform::db::Transaction t(F_SAT.ConexaoCupom);
        platform::db::Query u(&F_SAT.ConexaoCupom);
        u.SQL().SetText(sql::AtualizaTX2());
        u.ParamByName(QStringLiteral("TXT2"))->SetAsString(texto);
        u.ParamByName(QStringLiteral("ID_CUPOM"))->SetValue(FIdCupom.toDouble());
        u.ExecSQL();
        t.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Erro ao atualizar o TX2!\r") + TextoDoErro(erro));
    }
}

void TSAT::verificarExcecao(const QString& resposta) const
{
    VerificaExcecao(resposta, FDelimitador);
}

// The reply is parsed in full before any member is set, so a refused reply leaves the values of
// the previous one. The returned status is what the send compares.
QString TSAT::lerRetornoEnvio(const QString& resposta)
{
    const RetornoEnvio r = LeRetornoEnvio(resposta, FDelimitador);
    FProtocolo = r.protocolo;
    FChave = r.chave;
    FStat = r.stat;
    FDescricao = r.descricao;
    return FStat;
}

void TSAT::lerRetornoConsulta(const QString& resposta)
{
    const RetornoConsulta r = LeRetornoConsulta(resposta, FDelimitador);
    FChave = r.chave;
    FStat = r.stat;
    FDataEmissao = r.dataEmissao;
    FHoraEmissao = r.horaEmissao;
    FNumeroCupomConsulta = r.numeroCupom;
    // The number loaded by the constructor gives way to the one in the reply, so both members
    // agree after a query.
    FNumeroCupom = r.numeroCupom;
    FDescricao = r.descricao;
}

// This reply has no key, so FChave keeps its earlier value; the cancel takes the key from its own
// argument.
QString TSAT::lerRetornoCancelamento(const QString& resposta)
{
    const RetornoCancelamento r = LeRetornoCancelamento(resposta, FDelimitador);
    FProtocolo = r.protocolo;
    FStat = r.stat;
    FDescricao = r.descricao;
    return FStat;
}

}  // namespace korva::edoc::sat
