// Sending the selected manifests as one batch, reading back each one's
// result, settling those left in processing (Resolve), and the writers of
// each situation. Every writer is its own committed unit of work, so the
// manifests put in P before a failure stay in P for Resolve.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/RetornoManager.h"
#include "src/edocs/mdfe/RegrasEnvioMDFe.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTextEdit>

using korva::edoc::TextoDoErro;
using korva::edoc::TFormaEmissao;
using korva::edoc::TMDFe;
using korva::edoc::TRetornoManager;
namespace regras = korva::edoc::mdfe;

namespace {

// Takes manifests from typing (D) through processing (P) to the situation the manager reports.
// enviarMDFe checks the selection and enviarLoteMDFe claims each manifest, builds one text for
// all, posts it and queries each key returned. resolverMDFe goes key by key instead. Both paths
// turn a reply into a TRetornoManager through trataRetornoMDFe and pass it to aplicarSituacaoMDFe,
// which stores the XML and picks the writer for the situation. Network calls and database writes
// alternate, so an error halfway leaves the earlier writes in place.
const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
// The key is appended at the end, so the filter has to stay last. The order of Campos matters too:
// chave is the second field, and enviarLoteMDFe reads it back as section 1 of each line. This list
// has no cstat, unlike the one below, and its lines go through LinhaDoLoteComCodigo before they
// are interpreted.
const QString kConsultaLote = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?Campos=nprotenvio,chave,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,"
    "nmdf,serie,nprotcanc,dtEncerramento,nprotenc,nlote&Filtro=chave=");
const QString kConsultaChave = QStringLiteral(
    "/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
    "dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,dtencerramento,nprotenc&Filtro=chave=");

using Parametros = std::vector<std::pair<QString, QVariant>>;

// Opens no transaction of its own: called from Grava or GravaReplicando it runs inside theirs. An
// invalid QVariant is the way callers pass a NULL.
void Roda(const QString& Sql, const Parametros& Params)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << Sql;
    for (const auto& [nome, valor] : Params)
        q.ParamByName(nome)->SetValue(valor);
    q.ExecSQL();
}

// One committed write; a failure raises Prefixo + the database's text.
void Grava(const QString& Sql, const Parametros& Params, const QString& Prefixo)
{
    // An exception skips Commit and leaves the transaction's scope uncommitted. Whatever was
    // raised comes out as platform::Exception, so callers can rely on the text but not on the
    // original type.
    try {
        platform::db::Transaction transacao(Data_Base());
        Roda(Sql, Params);
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(Prefixo + TextoDoErro(erro));
    }
}

// The same inside the replication mode: on before the write, off after the
// commit and after any failure.
void GravaReplicando(const QString& Sql, const Parametros& Params, const QString& Prefixo)
{
    const QString desliga = QStringLiteral("SELECT pkg_rpl.disable_replication_mode()");
    try {
        platform::db::Transaction transacao(Data_Base());
        Roda(QStringLiteral("SELECT pkg_rpl.enable_replication_mode()"), {});
        Roda(Sql, Params);
        transacao.Commit();
        Roda(desliga, {});
    } catch (const std::exception& erro) {
        // Switching the mode off may fail as well, for instance on a lost connection. That second
        // error is swallowed so the caller gets the one that stopped the write.
        try {
            Roda(desliga, {});
        } catch (...) {
        }
        throw platform::Exception(Prefixo + TextoDoErro(erro));
    }
}

// id_documento is cast to a whole number so the parameter is bound as an integer against id_mdfe.
QVariant IdDe(const TRetornoManager& R) { return qint64(R.id_documento); }

}  // namespace

// The checks do not stop at the first failure: each one shows its own warning and clears
// resultado, so a user may see several messages in a row. Situations are read from the ids stored
// in clausula_in under key 1, not from Q_MDFeSelecionado, so both must describe the same
// selection.
bool TF_eDoc::verificaSelecaoMDFe(const QString& Operacao)
{
    bool resultado = true;
    platform::db::Query& q = Q_MDFeSelecionado;
    if (!q.Active() || q.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        resultado = false;
    }
    platform::db::Query fora(&Data_Base());
    // A manifest without a situation is read as a blank and is judged by ForaDaOperacao like any
    // other value.
    fora.SQL() << QStringLiteral("SELECT coalesce(m.situacao_mdfe, ' ') AS situacao FROM korva_fis.mdfe m "
                                 "WHERE m.id_mdfe IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)");
    fora.Open();
    bool foraDaRegra = false;
    for (; !fora.Eof(); fora.Next())
        foraDaRegra = foraDaRegra || regras::ForaDaOperacao(Operacao, fora.FieldByName(QStringLiteral("situacao"))->AsString());
    if (foraDaRegra) {
        platform::ui::MessageDlg(regras::AvisoOperacao(Operacao), platform::ui::mtWarning, {platform::ui::mbOK});
        resultado = false;
    }
    // This applies to sending only: emission code 2 is contingency, and setarFormaEmissaoMDFe
    // later writes the reason to the manifest.
    if (Operacao == u"E" && retornaFormaEmissaoMDFe().codigo == 2 && retornaMotivoContingencia().trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        resultado = false;
    }
    return resultado;
}

void TF_eDoc::enviarMDFe(platform::db::Query& Lista, korva::edoc::FonteTX2MDFe& Fonte)
{
    // Only the current row's romaneio is checked, as the page always did.
    if (Lista.Active() && !Lista.IsEmpty()) {
        platform::db::Query notas(&Data_Base());
        // Any row means the trip still has an open invoice, so one is enough. An invoice in D with
        // forma_emissao 1 is returned and stops the send. The same invoice with forma_emissao 2 is
        // let through, as are A, T and C. A null situation becomes a blank, which is not in the
        // list and so counts as pending.
        notas.SQL() << QStringLiteral(R"SQL(
SELECT 1 AS pendente
  FROM korva_mat.nota_saida s
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = s.id_nota_fiscal
 WHERE s.sequencial_romaneio = :sequencial_romaneio
   AND coalesce(n.situacao, ' ') NOT IN ('A', 'T', 'C')
   AND NOT (coalesce(n.situacao, ' ') = 'D' AND coalesce(n.forma_emissao, 0) = 2)
 LIMIT 1)SQL");
        notas.ParamByName(QStringLiteral("sequencial_romaneio"))
            ->SetValue(Lista.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->Value());
        notas.Open();
        if (!notas.IsEmpty()) {
            platform::ui::MessageDlg(regras::AvisoNotasRomaneio(Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString()),
                                     platform::ui::mtWarning, {platform::ui::mbOK});
            return;
        }
    }
    if (!verificaSelecaoMDFe(QStringLiteral("E")))
        return;
    try {
        // The status request comes before anything is claimed, so an exception from it leaves
        // every manifest in its old situation.
        if (!Lista.IsEmpty())
            consultarStatusServicoMDFe();
        RichProgresso->clear();
        enviarLoteMDFe(Lista, Fonte);
        exibirLog(QString(), kPreto);
        marcarMDFeSelecionados(Lista);
    } catch (const std::exception& erro) {
        marcarMDFeSelecionados(Lista);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

// Returns the result of the last manifest whose reply was interpreted, or an empty one if there
// was none, so it does not stand for the batch. Errors before the post, in it or in reading the
// keys end the call, while errors in handling a single reply are logged and the loop goes on.
TRetornoManager TF_eDoc::enviarLoteMDFe(platform::db::Query& Lista, korva::edoc::FonteTX2MDFe& Fonte)
{
    TRetornoManager ultimo;
    try {
        if (consultarConfiguracaoManager(QStringLiteral("MDFE")).trimmed() == u"1")
            throw platform::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com "
                                                     "numeração\r      automática ativa no ManagerEdoc."));
        exibirLog(QStringLiteral("Montando lote de envio MDFe..."), kPreto);
        const double lote = Fonte.retornaNumeroLoteMDFe();
        // The format line opens the text once, and each manifest's own text follows it, joined by
        // CRLF just before the post.
        QStringList texto{QStringLiteral("Formato=tx2")};
        QHash<QString, QString> enviados;  // key → number
        QList<int> noLote;
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            TMDFe manifesto;
            manifesto.id_mdfe = int(Lista.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
            try {
                // Taken for this send first, so a clerk sending it too changes nothing.
                iniciarEnvioMDFe(manifesto.id_mdfe, Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString());
                // Added only after the claim succeeded. If iniciarEnvioMDFe refuses because
                // another user already sent the manifest, its id is not in noLote, and the
                // rollback below does not pull that user's manifest back to typing.
                noLote << manifesto.id_mdfe;
                setarFormaEmissaoMDFe(manifesto);
                // The generator is expected to fill MDFe and chave_acesso in the struct: both are
                // read after this block, the first for the batch text and the second to match
                // replies.
                Fonte.gerarTX2MDFe(manifesto, lote);
                setarSituacaoMDFeProcessamento(manifesto.id_mdfe);
            } catch (const std::exception&) {
                // Nothing was posted yet: a manifest whose text cannot be made,
                // and those taken before it, go back to typing.
                for (const int id : noLote) {
                    try {
                        setarSituacaoMDFeDigitacao(id);
                    } catch (const std::exception&) {
                        // The first failure is the error shown.
                    }
                }
                // One bad manifest cancels the whole batch. With three selected and the second
                // failing in the generator, the first two return to D, the third was never
                // claimed, and nothing is posted.
                throw;
            }
            texto << manifesto.MDFe;
            enviados.insert(manifesto.chave_acesso, Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString());
            exibirLog(QStringLiteral("MDFe ") + Lista.FieldByName(QStringLiteral("NUMERO_MDFE"))->AsString()
                          + QStringLiteral(" adicionado ao lote."),
                      kPreto);
        }
        exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), kPreto);
        const QString envio = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/envia"),
                                            {QStringLiteral("arquivo=")
                                             + korva::edoc::CodificaUrl(texto.join(QStringLiteral("\r\n")))},
                                            korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        // A batch the manager refused holds no manifest of the manager's: its
        // manifests go back to typing. A post without a reply leaves them in
        // processing, for "Resolve".
        if (korva::edoc::validaExceptionSemRetornarExcecao(envio)) {
            for (const int id : noLote) {
                try {
                    setarSituacaoMDFeDigitacao(id);
                } catch (const std::exception&) {
                    // The refusal is the error shown.
                }
            }
            korva::edoc::validaException(envio, cliente_.Delimitador());
        }
        QStringList retornos;
        for (const QString& chave : regras::ChavesDoEnvio(envio, cliente_.Delimitador())) {
            if (chave.isEmpty())
                continue;
            const QString consulta = cliente_.Get(kConsultaLote + chave, korva::edoc::ClienteManager::kTempoLimiteLongoMs);
            for (const QString& linha : consulta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts))
                retornos << regras::LinhaDoLoteComCodigo(linha, cliente_.Delimitador());
        }
        const QString modo = retornaFormaEmissaoMDFe().descricao;
        QSet<QString> respondidos;
        for (const QString& linha : retornos) {
            const QString chave = linha.section(cliente_.Delimitador(), 1, 1);
            // Locate comes last because it also moves Lista: the ID_MDFE read below belongs to the
            // row it found. A line without a key, with an unknown shape or for a manifest outside
            // this list is skipped, and a manifest left without a usable line is reported at the
            // end.
            if (chave.isEmpty() || !korva::edoc::LinhaReconhecida(linha, cliente_.Delimitador())
                || !Lista.Locate(QStringLiteral("CHAVE_ACESSO"), chave))
                continue;
            // Recorded before the reply is applied, so a manifest whose handling fails is logged
            // with that error and not a second time as unanswered.
            respondidos.insert(chave);
            const int id = int(Lista.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger());
            try {
                ultimo = trataRetornoMDFe(id, chave, false, modo, linha);
                // With 0, a D reply right after sending changes no situation and discards nothing
                // at the manager. Only Resolve passes 1.
                aplicarSituacaoMDFe(ultimo, 0);
                exibirRetornoMDFe(ultimo);
            } catch (const std::exception& erro) {
                // After a failure the emission form is written once more. A failure of this second
                // write is ignored so that the first error is the one logged.
                try {
                    TMDFe manifesto;
                    manifesto.id_mdfe = id;
                    setarFormaEmissaoMDFe(manifesto);
                } catch (...) {
                }
                exibirLog(TextoDoErro(erro), kVermelho);
            }
        }
        // The ones the replies left unsaid stay in processing, and the clerk is told.
        for (auto i = enviados.cbegin(); i != enviados.cend(); ++i)
            if (!respondidos.contains(i.key()))
                exibirLog(korva::edoc::RespostaNaoReconhecida(QStringLiteral("MDFe"), i.value()), kVermelho);
    } catch (const std::exception& erro) {
        throw platform::Exception(TextoDoErro(erro));
    }
    return ultimo;
}

// Outside contingency the date and reason are written as NULL, so data from an earlier contingency
// attempt does not linger on a manifest now sent normally. In contingency the date comes from the
// database server, not from the workstation clock.
void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& Manifesto)
{
    const TFormaEmissao forma = retornaFormaEmissaoMDFe();
    Manifesto.descricaoFormaEmissao = forma.descricao;
    const bool contingencia = forma.codigo == 2;
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET forma_emissao = :forma_emissao, "
                         "contingencia_data = CAST(:contingencia_data AS date), "
                         "contingencia_justificativa = :contingencia_justificativa WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("forma_emissao"), int(forma.codigo)},
           {QStringLiteral("contingencia_data"),
            contingencia ? QVariant(korva::RetornaDataServidor().date()) : QVariant()},
           {QStringLiteral("contingencia_justificativa"),
            contingencia ? QVariant(retornaMotivoContingencia()) : QVariant()},
           {QStringLiteral("id_mdfe"), Manifesto.id_mdfe}},
          QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "));
}

void TF_eDoc::resolverMDFe(platform::db::Query& Lista)
{
    RichProgresso->clear();
    if (retornaFormaEmissaoMDFe().codigo != 1) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    if (!verificaSelecaoMDFe(QStringLiteral("R")))
        return;
    try {
        if (!Lista.IsEmpty())
            consultarStatusServicoMDFe();
        // resolverMDFePorChave catches and logs its own errors, so a manifest that fails does not
        // keep the following ones from being resolved.
        for (; !Lista.Eof(); Lista.Next()) {
            resolverMDFePorChave(int(Lista.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger()),
                                 Lista.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString());
            exibirLog(QString(), kPreto);
        }
        marcarMDFeSelecionados(Lista);
    } catch (const std::exception& erro) {
        marcarMDFeSelecionados(Lista);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

// Asks the manager for the current state first and posts a resolve only for states still open. A
// manifest already authorised, for example, skips the post, and its situation is simply copied to
// the database. Errors are logged here and not raised, so the caller receives whatever r held at
// that point.
TRetornoManager TF_eDoc::resolverMDFePorChave(int IdMdfe, const QString& Chave)
{
    TRetornoManager r;
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), kPreto);
        r = consultarMDFePorChave(Chave, IdMdfe);
        // The empty text is in the list on purpose: a query that brings back no situation counts
        // as open and is resolved.
        static const QStringList abertas{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                         QStringLiteral("ENVIADA"), QStringLiteral("REJEITADA")};
        if (abertas.contains(r.situacao)) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), kPreto);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), kPreto);
            QString resposta;
            try {
                resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"),
                                         {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                                         korva::edoc::ClienteManager::kTempoLimiteLongoMs);
                korva::edoc::validaException(resposta, cliente_.Delimitador());
            } catch (const std::exception& erro) {
                // The manifest returns to typing before the discard is tried, so it can be
                // corrected even if the manager refuses to discard it. The discard is skipped when
                // the manager no longer has the manifest, as there is nothing to remove there. The
                // rethrow ends in the outer handler, which logs it.
                setarSituacaoMDFeDigitacao(IdMdfe);
                // The manager answers the CT-e handle's name for a manifest it no longer knows.
                if (!TextoDoErro(erro).contains(QLatin1String("EspdManCTeHandleNotFoundException")))
                    descartarMDFe(Chave);
                throw;
            }
            // With true, the result comes from a new query by key and not from the resolve reply,
            // which is only passed along as the raw text.
            r = trataRetornoMDFe(IdMdfe, Chave, true, QString(), resposta);
        } else if (r.descricaoRetorno.isEmpty()) {
            r.descricaoRetorno = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");
        }
        exibirLog(QStringLiteral("Processando retorno..."), kPreto);
        // Passing 1 lets a D result put the manifest back to typing and discard it at the manager,
        // so it can be sent again.
        aplicarSituacaoMDFe(r, 1);
        exibirRetornoMDFe(r);
    } catch (const std::exception& erro) {
        exibirLog(TextoDoErro(erro), kVermelho);
    }
    return r;
}

TRetornoManager TF_eDoc::consultarMDFePorChave(const QString& Chave, double Id)
{
    // The connection is configured before every query, since this is also reached from the
    // cancellation writer and not only after a send.
    ConfigurarConexaoManager(QVariant());
    const QString r = cliente_.Get(kConsultaChave + Chave, korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    return korva::edoc::InterpretarRetornoManager(regras::LinhaDaConsulta(r, cliente_.Delimitador()), Id, cliente_.Delimitador(), korva::edoc::PaginaRetorno::MDFe, {});
}

// Two sources lead to one result: the batch path interprets the line it already has, and Resolve
// queries again by key. Either way trataRetornoManager receives the interpreted result together
// with the raw reply.
TRetornoManager TF_eDoc::trataRetornoMDFe(double Id, const QString& Chave, bool ConsultaPorChave, const QString& Modo,
                                          const QString& Resposta)
{
    const TRetornoManager interpretado =
        ConsultaPorChave ? consultarMDFePorChave(Chave, Id)
                         : korva::edoc::InterpretarRetornoManager(Resposta, Id, cliente_.Delimitador(),
                                                                  korva::edoc::PaginaRetorno::MDFe, {});
    return korva::edoc::trataRetornoManager(Id, interpretado, Modo, Resposta);
}

// The XML is stored first, so a database error there raises before the situation is touched. A
// situation with no branch here, such as REGISTRADA, leaves the manifest's situation as it stands,
// and so does D when Descartar is not 1.
void TF_eDoc::aplicarSituacaoMDFe(const TRetornoManager& Retorno, int Descartar)
{
    gravarXmlMDFe(Retorno);
    const int id = int(Retorno.id_documento);
    const QString& s = Retorno.situacao;
    if (s == u"E") {
        setarSituacaoMDFeEncerrado(Retorno);
    } else if (s == u"A") {
        setarSituacaoMDFeAutorizada(Retorno);
    } else if (s == u"G") {
        setarSituacaoMDFeDenegado(id);
    } else if (s == u"C") {
        setarSituacaoMDFeCancelado(id, Retorno.chaveAcesso);
    } else if (s == u"P") {
        setarSituacaoMDFeProcessamento(id);
    } else if (s == u"D" && Descartar == 1) {
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(Retorno.chaveAcesso);
    }
}

void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& Retorno)
{
    const korva::edoc::LinhaLog linha = regras::LinhaRetorno(Retorno);
    exibirLog(linha.texto, linha.cor);
}

// The condition on D makes this a claim and not a plain write. If two clerks send the same
// manifest, the first update changes one row; the second waits for the lock, finds P and changes
// none. That zero raises the warning below, outside the try, so it does not get the database error
// prefix.
void TF_eDoc::iniciarEnvioMDFe(int IdMdfe, const QString& Numero)
{
    // Typing to processing under the row's lock (see iniciarEnvioNFe).
    int linhas = 0;
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = "
                                  "trim(korva.usuario()) WHERE id_mdfe = :id_mdfe AND situacao_mdfe = 'D'");
        q.ParamByName(QStringLiteral("id_mdfe"))->SetValue(IdMdfe);
        q.ExecSQL();
        linhas = q.RowsAffected();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a MDFe em processamento\r") + TextoDoErro(erro));
    }
    if (linhas == 0)
        throw platform::Exception(
            QStringLiteral("Atenção! O MDFe %1 não está mais em digitação: outro usuário já o enviou.").arg(Numero));
}

// Unlike iniciarEnvioMDFe, this writes P whatever the current situation is, so it cannot serve to
// claim a manifest.
void TF_eDoc::setarSituacaoMDFeProcessamento(int IdMdfe)
{
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'P', usuario_transmissao = trim(korva.usuario()) "
                         "WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("id_mdfe"), IdMdfe}}, QStringLiteral("Problemas ao setar a MDFe em processamento\r"));
}

void TF_eDoc::setarSituacaoMDFeAutorizada(const TRetornoManager& Retorno)
{
    // A result in another situation returns without writing or raising, so a caller cannot take a
    // normal return as proof that the row changed.
    if (Retorno.situacao != u"A")
        return;
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'A', "
                         "data_autorizacao = to_timestamp(:data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'), "
                         "numero_protocolo = :numero_protocolo WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("data_autorizacao"), Retorno.dataAutorizacao},
           {QStringLiteral("numero_protocolo"), Retorno.protocolo},
           {QStringLiteral("id_mdfe"), IdDe(Retorno)}},
          QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"));
}

// Also resets forma_emissao to 1, so a manifest returned from contingency starts again in the
// Normal form. The contingency date and reason stay until setarFormaEmissaoMDFe runs on the next
// send.
void TF_eDoc::setarSituacaoMDFeDigitacao(int id_mdfe)
{
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'D', forma_emissao = 1 WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("id_mdfe"), id_mdfe}}, QStringLiteral("Problemas ao setar a MDFe em digitação\r"));
}

void TF_eDoc::setarSituacaoMDFeDenegado(int id_mdfe)
{
    GravaReplicando(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'G' WHERE id_mdfe = :id_mdfe"),
                    {{QStringLiteral("id_mdfe"), id_mdfe}}, QString());
}

void TF_eDoc::setarSituacaoMDFeCancelado(int id_mdfe, const QString& chave_acesso)
{
    const QString prefixo = QStringLiteral("Problemas ao setar a MDFe Cancelado\r");
    TRetornoManager consultado;
    // The cancellation date comes from the manager, so a failed query stops the write. The XML is
    // less strict: consultarXmlCancelamentoMDFe returns an empty text on failure and the
    // cancellation is still recorded. Both requests finish before GravaReplicando starts, so no
    // transaction or replication mode is held open while waiting for the network.
    try {
        consultado = consultarMDFePorChave(chave_acesso, id_mdfe);
    } catch (const std::exception& erro) {
        throw platform::Exception(prefixo + TextoDoErro(erro));
    }
    const QString xml = consultarXmlCancelamentoMDFe(chave_acesso);
    GravaReplicando(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'C', "
                                   "usuario_cancelamento = korva.usuario(), xml_cancelamento = :xml, "
                                   "data_cancelamento = to_timestamp(:data_cancelamento, 'DD/MM/YYYY HH24:MI:SS') "
                                   "WHERE id_mdfe = :id_mdfe"),
                    {{QStringLiteral("xml"), xml},
                     {QStringLiteral("data_cancelamento"), consultado.dataCancelamento},
                     {QStringLiteral("id_mdfe"), id_mdfe}},
                    prefixo);
}

void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& Retorno)
{
    if (Retorno.situacao != u"E")
        return;
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET situacao_mdfe = 'E', "
                         "data_encerramento = to_timestamp(:data_encerramento, 'DD/MM/YYYY HH24:MI:SS'), "
                         "numero_protocolo_encerramento = :protocolo, usuario_encerramento = korva.usuario() "
                         "WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("data_encerramento"), Retorno.dataEncerramento},
           {QStringLiteral("protocolo"), Retorno.protocoloEncerramento},
           {QStringLiteral("id_mdfe"), IdDe(Retorno)}},
          QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"));
}

// Uses the XML that came with the result and asks the manager only when there is none. A failed
// request is not raised, because a missing XML should not stop the situation from being recorded;
// a failed database write is.
void TF_eDoc::gravarXmlMDFe(const TRetornoManager& Retorno)
{
    QString xml = Retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = cliente_.Get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xml&Visao=TspdMDFe&Filtro=chave=")
                                   + Retorno.chaveAcesso,
                               korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        } catch (const std::exception&) {
            xml.clear();
        }
    }
    // An error reply must not be stored as the manifest's XML. It is replaced by two blanks, which
    // are not empty, so they pass the test below and are written.
    if (korva::edoc::validaExceptionSemRetornarExcecao(xml))
        xml = QStringLiteral("  ");
    if (xml.isEmpty())
        return;
    Grava(QStringLiteral("UPDATE korva_fis.mdfe SET arquivo_mdfe = :xml WHERE id_mdfe = :id_mdfe"),
          {{QStringLiteral("xml"), xml}, {QStringLiteral("id_mdfe"), IdDe(Retorno)}},
          QStringLiteral("Problemas ao setar o XML no MDFe!\r"));
}

// Any failure, whether in the request, an error reply or the extraction, gives an empty text, so
// callers cannot tell an error from a manifest without a cancellation XML.
QString TF_eDoc::consultarXmlCancelamentoMDFe(const QString& Chave)
{
    try {
        const QString r = cliente_.Get(
            QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1&Campos=xmlcancdestinatario&Visao=TspdMDFe&Filtro=chave=")
                + Chave,
            korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(r, cliente_.Delimitador());
        return regras::XmlCancelamento(r);
    } catch (const std::exception&) {
        return {};
    }
}

// Changes only the manager's side; the row in the database is handled by the caller, which writes
// D first in both places that use this. An error reply raises just like a failed request, and both
// come out with the same prefix.
void TF_eDoc::descartarMDFe(const QString& Chave)
{
    try {
        const QString r = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"),
                                        {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                                        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(r, cliente_.Delimitador());
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") + TextoDoErro(erro));
    }
}
