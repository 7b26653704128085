// Sending the selected NF-e to the manager as one batch, reading back each
// document's result and settling those left in processing (Resolve).
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Application.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/EnvioCTe.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/RetornoManager.h"
#include "src/foundation/data/ClausulaIn.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>
#include <QHash>
#include <QSet>
#include <QRegularExpression>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>

using korva::edoc::TFormaEmissao;
using korva::edoc::TNFe;
using korva::edoc::TRetornoManager;

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
// Applies to sending only; resolving has no limit. The refusal message spells out 50 in its text,
// so the two have to change together.
const int kMaximoLote = 50;
// Ends in the open lot filter, so a caller only appends the number. enviarLoteNFe and reenviarNFe
// both read their results through it.
const QString kCamposLote = QStringLiteral(
    "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,"
    "dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=");

// The document's number as its access key holds it (characters 26 to 34).
QString NumeroDaChave(const QString& Chave)
{
    const QString numero = Chave.mid(25, 9);
    bool ok = false;
    const qlonglong n = numero.toLongLong(&ok);
    // Going through a number drops the leading zeros: "000001234" becomes "1234". A key too short
    // to hold the number fails the conversion, and whatever was cut out, possibly nothing, is
    // returned as it is.
    return ok ? QString::number(n) : numero;
}

// Runs one statement in its own transaction and puts Erro in front of the text of a failure. Since
// each call commits separately, steps chained by a caller are not undone when a later one fails.
// The names in Params must match the placeholders in Sql.
void Executa(const QString& Sql, const std::vector<std::pair<QString, QVariant>>& Params, const QString& Erro)
{
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << Sql;
        for (const auto& [nome, valor] : Params)
            q.ParamByName(nome)->SetValue(valor);
        q.ExecSQL();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(Erro + korva::edoc::TextoDoErro(erro));
    }
}

}  // namespace

// Asks whether the tab is shown, not whether it is the current one. A page that is not in the
// control has index -1, for which Qt answers false.
bool TF_eDoc::PaginaVisivel(QWidget* Pagina) const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(Pagina));
}

QString TF_eDoc::CsrtDaInstalacao()
{
    // Kept with the installation, outside the database; never logged.
    const QSettings preferencias(QStringLiteral("Marvessa"), QStringLiteral("preferencias"));
    return preferencias.value(QStringLiteral("csrt_resp_tecnico")).toString();
}

// Fills the selection table from whichever page is shown, then opens the list the send and resolve
// actions work on. Key 1 carries invoices; key 10 carries the receivable title and is filled only
// from the service invoice page. The first visible page in this order wins.
platform::db::Query& TF_eDoc::selecionarNFe()
{
    // Both keys are emptied first; otherwise the previous selection would be joined to this one,
    // and a page with nothing selected would act on old invoices.
    korva::LimpaClausulaIn(1);
    korva::LimpaClausulaIn(10);
    if (PaginaVisivel(TabSheetNFe)) {
        if (Q_NFe.Active() && !Q_NFe.IsEmpty())
            korva::InsereClausulaIn(1, Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
    } else if (PaginaVisivel(TabSheetNFSe)) {
        if (Q_NFSe.Active() && !Q_NFSe.IsEmpty()) {
            korva::InsereClausulaIn(1, Q_NFSe.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsInteger());
            korva::InsereClausulaIn(10, Q_NFSe.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsInteger());
        }
    } else if (PaginaVisivel(TabSheetOrdemCompra)) {
        selecionarNotasOrdemCompra();
    } else if (PaginaVisivel(TabSheetRomaneio)) {
        selecionarNotasRomaneio();
    }
    return reabrirNFeSelecionada();
}

// Rebuilds the list from key 1 alone, so the selection can be reloaded without reading the grids
// again. The rows follow the order in which they were inserted.
platform::db::Query& TF_eDoc::reabrirNFeSelecionada()
{
    Q_NFeSelecionada.Close();
    Q_NFeSelecionada.SetDatabase(&Data_Base());
    // Kept in memory: the number refresh and the cancellation dialog edit it.
    Q_NFeSelecionada.SetCachedUpdates(true);
    Q_NFeSelecionada.SQL().Clear();
    // The left joins keep an invoice that has no company, parameters or order. The lateral query
    // takes only the first nota_saida, so an invoice with three of them still gives one row, with
    // the order of the lowest sequence.
    Q_NFeSelecionada.SQL() << QStringLiteral(R"SQL(
SELECT n.id_nota_fiscal, n.serie, n.especie, n.numero_documento, n.situacao, n.chave_acesso,
       substr(korva_nfe.descricao_situacao(n.situacao, 'NF'), 1, 100) AS situacao_nota,
       substr(korva_nfe.descricao_forma_emissao(n.forma_emissao), 1, 100) AS modo,
       n.id_entidade_destino AS id_entidade_dest, n.nome_destinatario AS nome_dest, n.sequencial_nota,
       n.tipo_documento, n.forma_emissao, e.razao_social AS nome_empresa, e.cidade || ' - ' || e.uf AS cidade,
       n.codigo_empresa, pkg_nota_fiscal.linha_digitavel_nota(n.id_nota_fiscal) AS linha_digitavel,
       (SELECT count(*) FROM korva_mat.nota_saida s2
         WHERE s2.id_nota_fiscal = n.id_nota_fiscal
           AND EXISTS (SELECT 1 FROM korva_ven.item_pedido ip
                        WHERE ip.sequencial_pedido = s2.sequencial_pedido AND ip.modo_embarque = 'L')) AS qtd_itens_leitor,
       CASE WHEN coalesce(p.reentrega, 0) = 1 THEN 'Sim' ELSE 'Não' END AS reentrega,
       s.sequencial_pedido,
       0 AS cte_importado_terceiro, 0 AS id_recepcao_produto, 0 AS sequencial_pedido_destino,
       0 AS finalizada_tranferencia_pedido, 0 AS botao_tranferencia_pedido,
       coalesce(pv.nfe_tarja_cancelada, 0) AS nfe_tarja_cancelada,
       coalesce(pv.imprime_documento_pdf, 0) AS imprime_documento_pdf
  FROM korva.clausula_in c
  JOIN korva_nfe.nota_fiscal n ON n.id_nota_fiscal = c.numero
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
  LEFT JOIN korva_ven.parametros pv ON pv.codigo_empresa = n.codigo_empresa
  LEFT JOIN LATERAL (SELECT s1.sequencial_pedido FROM korva_mat.nota_saida s1
                      WHERE s1.id_nota_fiscal = n.id_nota_fiscal
                      ORDER BY s1.sequencial_nota_saida LIMIT 1) s ON true
  LEFT JOIN korva_ven.pedido p ON p.sequencial_pedido = s.sequencial_pedido
 WHERE c.chave = 1
 ORDER BY c.ordem)SQL");
    Q_NFeSelecionada.Open();
    return Q_NFeSelecionada;
}

namespace {

// Key 1 gets the invoices ticked on the rows the grid shows (its filter
// leaves the others out), in the grid's order, which the selection keeps;
// Marcada sees each ticked row.
void SelecionaMarcadasDaGrade(platform::db::Query& q, const std::function<void(platform::db::Query&)>& Marcada)
{
    // Leaves key 1 as the caller cleared it, so a closed or empty grid ends as an empty selection.
    if (!q.Active() || q.IsEmpty())
        return;
    // A tick still being edited counts.
    if (q.State() == platform::db::DataSetState::Edit || q.State() == platform::db::DataSetState::Insert)
        q.Post();
    // The walk below moves the grid's own cursor. The bookmark brings the clerk back to the same
    // row, and the controls are off meanwhile so the grid does not scroll along.
    const platform::db::Bookmark onde = q.GetBookmark();
    q.DisableControls();
    try {
        for (q.First(); !q.Eof(); q.Next()) {
            if (q.FieldByName(QStringLiteral("SEL"))->AsString() != u"1")
                continue;
            korva::InsereClausulaIn(1, q.FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsString().toDouble());
            if (Marcada)
                Marcada(q);
        }
    } catch (...) {
        // The controls must come back on this path too, or the grid would stay frozen after an
        // error.
        q.EnableControls();
        throw;
    }
    // The post above may have changed the rows, so the bookmark is tested before it is used.
    if (q.BookmarkValid(onde))
        q.GotoBookmark(onde);
    q.EnableControls();
}

}  // namespace

void TF_eDoc::selecionarNotasOrdemCompra() { SelecionaMarcadasDaGrade(Q_OrdemCompra, {}); }

void TF_eDoc::selecionarNotasRomaneio()
{
    // Reset here because the count belongs to one selection; only ticked rows marked "Sim" add to
    // it.
    V_QtdeReentradaSelecionado = 0;
    SelecionaMarcadasDaGrade(Q_Romaneio, [this](platform::db::Query& q) {
        if (q.FieldByName(QStringLiteral("REENTREGA"))->AsString() == u"Sim")
            ++V_QtdeReentradaSelecionado;
    });
}

// The NF-e page has no grid to return and is tested first, so while it is shown the result is null
// even if another page is visible.
platform::ui::DBGrid* TF_eDoc::gridAtiva()
{
    if (PaginaVisivel(TabSheetNFe))
        return nullptr;
    if (PaginaVisivel(TabSheetOrdemCompra))
        return GridOrdemCompra;
    if (PaginaVisivel(TabSheetRomaneio))
        return GridRomaneio;
    return nullptr;
}

// Checks the selection for sending ("E") or resolving ("R"). Apart from the size limit, which
// returns at once, a failed check only clears the result, so the clerk sees the remaining messages
// in the same pass.
bool TF_eDoc::validarSelecaoNFe(const QString& Operacao)
{
    bool resultado = true;
    platform::db::Query& q = Q_NFeSelecionada;
    if (q.IsEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "), platform::ui::mtWarning,
                                 {platform::ui::mbOK});
        resultado = false;
    }
    if (q.RecordCount() > kMaximoLote && Operacao == u"E") {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 NFe´s"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return false;
    }
    platform::db::Query fora(&Data_Base());
    // Asks the database instead of the open list, so a change made since the selection is noticed.
    // Sending requires "D" and resolving "P"; a null situation is read as a blank and fails both.
    // Selecting D, D and P for sending finds the third and refuses the whole selection.
    fora.SQL() << QStringLiteral("SELECT n.numero_documento FROM korva_nfe.nota_fiscal n "
                                 "WHERE n.id_nota_fiscal IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1) "
                                 "AND ((:operacao = 'E' AND coalesce(n.situacao, ' ') <> 'D') "
                                 "OR (:operacao = 'R' AND coalesce(n.situacao, ' ') <> 'P'))");
    fora.ParamByName(QStringLiteral("operacao"))->SetAsString(Operacao);
    fora.Open();
    if (!fora.IsEmpty()) {
        platform::ui::MessageDlg(
            Operacao == u"E" ? QStringLiteral("Atenção! Somente é permitido enviar NFe em Digitação!\rUtilize o botão "
                                              "resolver caso tenha NFe em Processamento.")
                             : QStringLiteral("Atenção! Somente é permitido resolver NFe em Processamento!\rUtilize o "
                                              "botão enviar caso tenha NFe em Digitação."),
            platform::ui::mtWarning, {platform::ui::mbOK});
        resultado = false;
    }
    // Only sending needs the reason. Form 1 is the normal one, and blanks alone do not count as a
    // reason.
    if (Operacao == u"E" && retornaFormaEmissaoNFe().codigo != 1 && retornaMotivoContingencia().trimmed().isEmpty()) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        resultado = false;
    }
    // Leaves the list on its first row for the caller.
    q.First();
    return resultado;
}

// Sets "P" whatever the current situation is, unlike iniciarEnvioNFe. It serves a reply that says
// "P" and a resend, where the invoice is already past typing.
void TF_eDoc::setarSituacaoNFeProcessamento(int IdNota)
{
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = trim(current_user) "
                           "WHERE id_nota_fiscal = :id_nota"),
            {{QStringLiteral("id_nota"), IdNota}}, QStringLiteral("Problemas ao setar a NFe em processamento\r"));
}

void TF_eDoc::iniciarEnvioNFe(int IdNota, const QString& Numero)
{
    // Typing to processing under the row's lock: an invoice another clerk
    // sent meanwhile is no longer D, and this send stops instead of posting
    // it a second time.
    int linhas = 0;
    // Written out instead of going through Executa because the number of changed rows is needed
    // afterwards.
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = "
                                  "trim(current_user) WHERE id_nota_fiscal = :id_nota AND situacao = 'D'");
        q.ParamByName(QStringLiteral("id_nota"))->SetValue(IdNota);
        q.ExecSQL();
        linhas = q.RowsAffected();
        transacao.Commit();
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a NFe em processamento\r")
                                  + korva::edoc::TextoDoErro(erro));
    }
    // Thrown outside the try, so the clerk reads this message without the "Problemas" prefix. No
    // row changed means the invoice was no longer "D" or does not exist.
    if (linhas == 0)
        throw platform::Exception(
            QStringLiteral("Atenção! A NFe %1 não está mais em digitação: outro usuário já a enviou.").arg(Numero));
}

// Does not look at the current situation; the callers decide when going back to typing is right.
void TF_eDoc::setarSituacaoNFeDigitacao(int IdNota)
{
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = :id_nota"),
            {{QStringLiteral("id_nota"), IdNota}}, QStringLiteral("Problemas ao setar a NFe em digitação\r"));
}

// Does nothing unless the record says "A", so the authorization date and protocol are not written
// from another reply.
void TF_eDoc::setarSituacaoNFeAutorizada(const TRetornoManager& Retorno)
{
    if (Retorno.situacao != u"A")
        return;
    // An empty date becomes null instead of failing the conversion; a filled one must come as day,
    // month, year and a 24-hour time.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET situacao = 'A', "
                           "data_autorizacao = to_timestamp(nullif(:data_autorizacao, ''), 'DD/MM/YYYY HH24:MI:SS'), "
                           "protocolo = :numero_protocolo WHERE id_nota_fiscal = :id_nota"),
            {{QStringLiteral("data_autorizacao"), Retorno.dataAutorizacao},
             {QStringLiteral("numero_protocolo"), Retorno.protocolo},
             {QStringLiteral("id_nota"), qint64(Retorno.id_documento)}},
            QStringLiteral("Problemas ao setar a NFe para Autorizada\r"));
}

// The work is done inside the database function. Executa runs the SELECT in a transaction and
// commits, so what the function writes is kept.
void TF_eDoc::setarSituacaoNFeDenegada(int IdNota)
{
    Executa(QStringLiteral("SELECT pkg_nota_fiscal.denegar_nfe_facade(:id_nota)"), {{QStringLiteral("id_nota"), IdNota}},
            QStringLiteral("Problemas ao setar a situação da NFe para Denegada!\r"));
}

// Uses the XML that came in the reply and asks the manager for it by key only when the reply had
// none.
void TF_eDoc::gravarXmlNFe(const TRetornoManager& Retorno)
{
    QString xml = Retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        xml = cliente_.Get(QStringLiteral("/ManagerAPIWeb/nfe/xml?ChaveNota=") + Retorno.chaveAcesso,
                           korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        // An answer that mentions an exception, in any letter case, is an error text and not a
        // document, so two blanks are stored in its place.
        if (xml.toUpper().contains(QLatin1String("EXCEPTION")))
            xml = QStringLiteral("  ");
    }
    // The prefix is empty, so a failure here carries the database's own text alone.
    Executa(QStringLiteral("UPDATE korva_nfe.nota_fiscal SET arquivo_nfe = :xml WHERE id_nota_fiscal = :id_nota"),
            {{QStringLiteral("xml"), xml}, {QStringLiteral("id_nota"), qint64(Retorno.id_documento)}}, QString());
}

// The rule lives in the database; an error it raises comes out as an exception and stops the
// caller's remaining steps.
void TF_eDoc::validarRegraTransportadora(int IdNota)
{
    Executa(QStringLiteral("SELECT pkg_nota_fiscal.validaregratransportadora(:id_nota)"),
            {{QStringLiteral("id_nota"), IdNota}}, QStringLiteral("Problemas na Validação\r"));
}

// The reason typed in the window is passed along with the form whatever the form is, including a
// return to 1.
void TF_eDoc::setarFormaEmissaoNFe(int IdNota, int Forma)
{
    Executa(QStringLiteral("SELECT pkg_nota_fiscal.setarformaemissao(:p_id_nota, :p_forma_emissao, :p_justificativa)"),
            {{QStringLiteral("p_id_nota"), IdNota},
             {QStringLiteral("p_forma_emissao"), Forma},
             {QStringLiteral("p_justificativa"), retornaMotivoContingencia()}},
            QStringLiteral("Problemas ao setar a forma de Emissão para Contingência! "));
}

// Copies the description of the window's form to the note for the text generator and stores the
// form's code on the invoice.
void TF_eDoc::aplicarFormaEmissaoNFe(TNFe& Nota)
{
    const TFormaEmissao forma = retornaFormaEmissaoNFe();
    Nota.descricaoFormaEmissao = forma.descricao;
    setarFormaEmissaoNFe(Nota.id_nota, forma.codigo);
}

// A failed call and an exception reported inside the manager's answer both end as the same kind of
// error, so a caller that goes on can rely on the discard having been accepted.
void TF_eDoc::descartarNFe(const QString& Chave)
{
    try {
        const QString r = cliente_.Post(QStringLiteral("/ManagerAPIWeb/nfe/descarta"),
                                        {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                                        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(r, cliente_.Delimitador());
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao descartar NFe do Manager e-Doc!")
                                  + korva::edoc::TextoDoErro(erro));
    }
}

QString TF_eDoc::descricaoSituacaoNFe(const QString& Situacao)
{
    platform::db::Query q(&Data_Base());
    // The cast gives the parameter a definite type for the function call. With no FROM clause the
    // query yields one row for any situation.
    q.SQL() << QStringLiteral("SELECT substr(korva_nfe.descricao_situacao(CAST(:situacao AS varchar), 'NF'), 1, 100) AS descricao_situacao");
    q.ParamByName(QStringLiteral("situacao"))->SetAsString(Situacao);
    q.Open();
    return q.FieldByName(QStringLiteral("descricao_situacao"))->AsString();
}

// Reads one reply line by the page on screen, with the MDF-e page tested before the service
// invoice one. The situation's description is looked up in the database through the callback.
TRetornoManager TF_eDoc::InterpretarRetornoManager(const QString& Resposta, double Id)
{
    const auto pagina = PaginaVisivel(TabSheetMDFe)   ? korva::edoc::PaginaRetorno::MDFe
                        : PaginaVisivel(TabSheetNFSe) ? korva::edoc::PaginaRetorno::NFSe
                                                      : korva::edoc::PaginaRetorno::Outra;
    TRetornoManager r = korva::edoc::InterpretarRetornoManager(
        Resposta, Id, cliente_.Delimitador(), pagina, [this](const QString& s) { return descricaoSituacaoNFe(s); });
    // The reply's XML field holds the processed document inside the
    // manager's wrapper, as the CT-e's does.
    if (pagina != korva::edoc::PaginaRetorno::MDFe && !r.xmlDestinatario.isEmpty())
        r.xmlDestinatario = korva::edoc::extrairXmlProcessado(r.xmlDestinatario, AbaCTeVisivel());
    return r;
}

TRetornoManager TF_eDoc::consultarSituacaoNFe(const QString& Chave, double Id)
{
    const QString r = cliente_.Get(
        QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,"
                       "email,dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=")
            + Chave,
        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    // An empty answer is a document the manager does not have (resolved as
    // such); anything else must be a consult line to be acted on.
    const QString linha = r.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts).value(0);
    // Throwing here keeps an error page from being read as a situation: resolverNFe logs the
    // message and leaves the invoice as it is.
    if (!r.trimmed().isEmpty() && !korva::edoc::LinhaReconhecida(linha, cliente_.Delimitador()))
        throw platform::Exception(korva::edoc::RespostaNaoReconhecida(QStringLiteral("NFe"), NumeroDaChave(Chave)));
    return InterpretarRetornoManager(r, Id);
}

// Gets the record in one of two ways: by asking the manager again for the key, as the resolve
// does, or by reading the line it was given, as a send does. Modo and the raw answer then go into
// the final treatment either way.
TRetornoManager TF_eDoc::trataRetornoManager(double Id, const QString& Chave, bool ConsultaPorChave,
                                             const QString& Modo, const QString& Resposta)
{
    try {
        const TRetornoManager interpretado =
            ConsultaPorChave ? consultarDocumentoPorChave(Chave, Id) : InterpretarRetornoManager(Resposta, Id);
        return korva::edoc::trataRetornoManager(Id, interpretado, Modo, Resposta);
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Atenção! O Manager eDoc encontrou problemas com esta NFe! Verifique! \r")
                                  + korva::edoc::TextoDoErro(erro));
    }
}

// Carries the manager's situation over to the invoice. A, G, C, P and D each have their steps;
// another value changes nothing. ReenviaEPEC says whether an EPEC reply may start a new send.
void TF_eDoc::aplicarSituacaoNFe(const TRetornoManager& Retorno, bool ReenviaEPEC)
{
    const int id = int(Retorno.id_documento);
    const QString& s = Retorno.situacao;
    if (s == u"A") {
        // The authorization is committed before the XML is handled, because gravarXmlNFe may have
        // to call the manager; if that fails, the invoice is still recorded as authorized.
        setarSituacaoNFeAutorizada(Retorno);
        gravarXmlNFe(Retorno);
    } else if (s == u"G") {
        setarSituacaoNFeDenegada(id);
    } else if (s == u"C") {
        setarSituacaoNFeCancelada(Retorno.chaveAcesso, Retorno.protocoloCancelamento, Retorno.dataCancelamento,
                                  Retorno.id_documento);
    } else if (s == u"P") {
        setarSituacaoNFeProcessamento(id);
        validarRegraTransportadora(id);
        // The first document is discarded at the manager before the invoice is sent again.
        // reenviarNFe applies its own reply with ReenviaEPEC false, so a second EPEC answer ends
        // there and the two methods do not call each other without end.
        if (Retorno.EPEC && ReenviaEPEC) {
            descartarNFe(Retorno.chaveAcesso);
            reenviarNFe(id, Retorno.chaveAcesso);
        }
    } else if (s == u"D") {
        // Discarding comes first: if the manager refuses, the exception leaves the situation and
        // form untouched. The form goes back to 1 because enviarLoteNFe applies the window's form
        // only to invoices that have 1.
        descartarNFe(Retorno.chaveAcesso);
        setarSituacaoNFeDigitacao(id);
        setarFormaEmissaoNFe(id, 1);
    }
}

void TF_eDoc::exibirRetornoManager(const TRetornoManager& Retorno, const QString& Texto)
{
    const korva::edoc::LinhaLog linha = korva::edoc::exibirRetornoManager(Retorno, Texto);
    exibirLog(linha.texto, linha.cor);
}

QString TF_eDoc::impressoraEdocDoTexto()
{
    // The user's stored printer, while the row says the manager prints and an
    // entry past the manager's default ("Impressora Padrão eDoc") is chosen.
    if (!Q_UsuarioPreferencias.Active() || Q_UsuarioPreferencias.IsEmpty()
        || Q_UsuarioPreferencias.FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->AsInteger() != 1
        || ComboBoxImpressoras->currentIndex() <= 0)
        return {};
    return Q_UsuarioPreferencias.FieldByName(QStringLiteral("IMPRESSORA"))->AsString().trimmed();
}

// Collects what the NF-e text generator needs from the window. The two callbacks capture this
// window, so the context and the generator holding it must not outlive it.
korva::edoc::ContextoTX2NFe TF_eDoc::ContextoTX2()
{
    korva::edoc::ContextoTX2NFe c;
    c.ambiente = AmbienteDaJanela();
    c.csrt = CsrtDaInstalacao();
    c.impressora = impressoraEdocDoTexto();
    // Without an open parameter row the environment keeps the default of the context type.
    if (Q_Parametros.Active() && !Q_Parametros.IsEmpty())
        c.ambienteNFe = int(Q_Parametros.FieldByName(QStringLiteral("IDENTIFICACAO_AMBIENTE_NFE"))->AsInteger());
    c.log = [this](const QString& t, const QColor& cor) { exibirLog(t, cor); };
    // Lets the generator put an invoice back to typing without knowing the window.
    c.voltaDigitacao = [this](int id) { setarSituacaoNFeDigitacao(id); };
    return c;
}

korva::edoc::ContextoTX2CTe TF_eDoc::ContextoTX2DoCTe()
{
    korva::edoc::ContextoTX2CTe c;
    // Taken from the query's parameter and not from a field, so it does not depend on the query
    // having returned a row.
    c.codigoEmpresa = Q_Parametros.ParamByName("CODIGO_EMPRESA")->AsInteger();
    c.csrt = CsrtDaInstalacao();
    c.log = [this](const QString& t, const QColor& cor) { exibirLog(t, cor); };
    return c;
}

// Reads the invoice's number, series and key again and writes them into the on-screen lists. Lista
// must stand on the invoice concerned, since its current row supplies the id and receives the
// values.
void TF_eDoc::atualizarNumeracaoNFe(platform::db::Query& Lista)
{
    const QVariant id = Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
    platform::db::Query q(&Data_Base());
    q.SQL() << QStringLiteral("SELECT numero_documento, serie, chave_acesso FROM korva_nfe.nota_fiscal "
                              "WHERE id_nota_fiscal = :id_nota");
    q.ParamByName(QStringLiteral("id_nota"))->SetValue(id);
    q.Open();
    if (q.IsEmpty())
        return;
    // The database may have numbered the invoice: both lists on screen show it.
    const auto copia = [&q](platform::db::Query& destino) {
        // Edits the row the cursor is on, so the caller positions the list first. A list that
        // lacks one of the three fields just skips it.
        destino.Edit();
        // As stored: a service invoice's series may hold letters ("A1").
        for (const char* campo : {"numero_documento", "serie", "chave_acesso"})
            if (auto* f = destino.FindField(QString::fromLatin1(campo)))
                f->SetValue(q.FieldByName(QString::fromLatin1(campo))->Value());
        destino.Post();
    };
    platform::db::Query* documentos = retornaQueryDocumento();
    // The page's list may be the very one passed in; it is then updated once, at the end.
    if (documentos && documentos != &Lista && documentos->Active()) {
        // Remembered so that the clerk's current row is restored after the move to the updated
        // invoice.
        const QVariant atual = documentos->IsEmpty() ? QVariant()
                                                     : documentos->FieldByName(QStringLiteral("id_nota_fiscal"))->Value();
        if (documentos->Locate(QStringLiteral("ID_NOTA_FISCAL"), id)) {
            copia(*documentos);
            if (atual.isValid())
                documentos->Locate(QStringLiteral("ID_NOTA_FISCAL"), atual);
        }
    }
    copia(Lista);
    // Lets the window repaint during a long batch. Clicks get through as well, which is why the
    // send and resolve buttons test acaoEmCurso_.
    platform::ui::Application::ProcessMessages();
}

// Takes each invoice, joins their texts into a single lot, posts it once and reads the results
// back by lot number. The replies are matched to invoices by access key, not by position. The
// returned record is the last one handled, empty if none was.
TRetornoManager TF_eDoc::enviarLoteNFe(platform::db::Query& Lista)
{
    TRetornoManager ultimo;
    // Tested before any invoice is taken, so the refusal leaves them all in their situation.
    if (consultarConfiguracaoManager(QStringLiteral("NFE")).trimmed() == u"1")
        throw platform::Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento NF-e está com "
                                                 "numeração\r      automática ativa no ManagerEdoc."));
    // On the purchase order page a lot may hold type "0" or type "1", not both. With types 1, 1
    // and 0 both flags end up true and nothing is sent; an empty record is returned.
    if (PaginaVisivel(TabSheetOrdemCompra)) {
        bool saida = false, entrada = false;
        for (Lista.First(); !Lista.Eof(); Lista.Next()) {
            const QString tipo = Lista.FieldByName(QStringLiteral("tipo_documento"))->AsString();
            saida = saida || tipo == u"1";
            entrada = entrada || tipo == u"0";
        }
        if (saida && entrada) {
            platform::ui::MessageDlg(QStringLiteral("Por favor, selecione e envie primeiro a Nota de Entrada e depois a "
                                                    "Nota de Devolução!"),
                                     platform::ui::mtError, {platform::ui::mbOK});
            return ultimo;
        }
    }
    exibirLog(QStringLiteral("Montando lote de envio NFe..."), kPreto);
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), ContextoTX2());
    QStringList lote;
    // The same number identifies the lot in the text and in the consult after the post, so it has
    // to come from this one call.
    const qint64 numeroLote = gerador.adicionarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    const TFormaEmissao forma = retornaFormaEmissaoNFe();
    // Key to invoice id, for matching the reply lines; the second table holds key to number, for
    // naming the invoices that got no answer.
    QHash<QString, int> porChave;
    QHash<QString, QString> numeros;
    for (Lista.First(); !Lista.Eof(); Lista.Next()) {
        TNFe nota;
        nota.id_nota = int(Lista.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
        // Taken for this send first, so a clerk sending it too changes nothing.
        iniciarEnvioNFe(nota.id_nota, Lista.FieldByName(QStringLiteral("numero_documento"))->AsString());
        // Only an invoice still in the normal form takes the one chosen in the window; one already
        // in another form keeps what is stored.
        if (Lista.FieldByName(QStringLiteral("forma_emissao"))->AsInteger() == 1)
            aplicarFormaEmissaoNFe(nota);
        validarRegraTransportadora(nota.id_nota);
        // Done before the number is used in the tables and the log below, so both show the number
        // the database holds now and not the one read when the list was opened.
        atualizarNumeracaoNFe(Lista);
        gerador.gerarTX2NFe(nota);
        lote << nota.NFe;
        // The key is read after gerarTX2NFe, the one call here that can have filled it in the
        // note. Moving this line up would file the invoices under an empty key.
        porChave.insert(nota.chave_acesso, nota.id_nota);
        numeros.insert(nota.chave_acesso, Lista.FieldByName(QStringLiteral("numero_documento"))->AsString());
        exibirLog(QStringLiteral("NFe ") + Lista.FieldByName(QStringLiteral("numero_documento"))->AsString()
                      + QStringLiteral(" adicionado ao lote."),
                  kPreto);
    }
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), kPreto);
    // The lines are joined with CRLF and encoded as a whole, since the text travels as the value
    // of a single form field.
    const QString envio = cliente_.Post(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                        {QStringLiteral("arquivo=") + korva::edoc::CodificaUrl(lote.join(QStringLiteral("\r\n")))},
                                        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    // An error in the answer to the post ends the send here; the lot is not consulted.
    korva::edoc::validaException(envio, cliente_.Delimitador());
    exibirLog(QStringLiteral("Processando retorno..."), kPreto);
    const QString consulta =
        cliente_.Get(kCamposLote + QString::number(numeroLote), korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    QSet<QString> respondidas;
    for (const QString& linha : consulta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts)) {
        const QString chave = korva::edoc::ChaveDaLinha(linha);
        const auto achada = porChave.constFind(chave);
        // Skips a line without a key, with a key that is not in this lot, or that is no consult
        // line. If A, B and C were sent and lines come for A, C and an unknown X, then A and C are
        // handled, X is passed over and B is reported in red below.
        if (chave.isEmpty() || achada == porChave.constEnd()
            || !korva::edoc::LinhaReconhecida(linha, cliente_.Delimitador()))
            continue;
        respondidas.insert(chave);
        ultimo = trataRetornoManager(achada.value(), chave, false, forma.descricao, linha);
        // Applied before it is shown, so a line in the log means the situation has been stored.
        // True lets an EPEC reply trigger the resend.
        aplicarSituacaoNFe(ultimo, true);
        exibirRetornoManager(ultimo, QStringLiteral("NFe"));
    }
    // A reply that names none of them (empty, "OK", a page, bytes) leaves each
    // in processing, and the clerk is told.
    for (auto i = porChave.cbegin(); i != porChave.cend(); ++i)
        if (!respondidas.contains(i.key()))
            exibirLog(korva::edoc::RespostaNaoReconhecida(QStringLiteral("NFe"), numeros.value(i.key())), kVermelho);
    return ultimo;
}

// Sends a single invoice again in a lot of its own, after its first document was discarded. It
// repeats the steps of the batch without the checks on numbering and selection.
TRetornoManager TF_eDoc::reenviarNFe(int IdNota, const QString& Chave)
{
    exibirLog(QStringLiteral("Envio NFe..."), kPreto);
    korva::edoc::GeradorTX2NFe gerador(Data_Base(), ContextoTX2());
    QStringList lote;
    const qint64 numeroLote = gerador.adicionarNumeroLote(lote);
    lote << QStringLiteral("Formato=tx2");
    // The plain update is used because the invoice is already in processing; iniciarEnvioNFe would
    // find no "D" and stop.
    setarSituacaoNFeProcessamento(IdNota);
    TNFe nota;
    nota.id_nota = IdNota;
    gerador.gerarTX2NFe(nota);
    lote << nota.NFe << QStringLiteral("ignorarmodo=true");
    exibirLog(QStringLiteral("Enviando NFe...aguardando retorno da SEFAZ"), kPreto);
    const QString envio = cliente_.Post(QStringLiteral("/ManagerAPIWeb/nfe/envia"),
                                        {QStringLiteral("arquivo=") + korva::edoc::CodificaUrl(lote.join(QStringLiteral("\r\n")))},
                                        korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    korva::edoc::validaException(envio, cliente_.Delimitador());
    exibirLog(QStringLiteral("Processando retorno..."), kPreto);
    const QString consulta =
        cliente_.Get(kCamposLote + QString::number(numeroLote), korva::edoc::ClienteManager::kTempoLimiteLongoMs);
    // The lot holds one invoice, so only the first line of the reply is read.
    const QString linha = consulta.split(QRegularExpression(QStringLiteral("\r?\n")), Qt::SkipEmptyParts).value(0);
    if (!korva::edoc::LinhaReconhecida(linha, cliente_.Delimitador())) {
        exibirLog(korva::edoc::RespostaNaoReconhecida(QStringLiteral("NFe"), NumeroDaChave(Chave)), kVermelho);
        // The invoice stays in processing, as set above, and the caller gets an empty record.
        return {};
    }
    const TRetornoManager r = trataRetornoManager(IdNota, Chave, false, retornaFormaEmissaoNFe().descricao, linha);
    // False here is what ends the chain: an EPEC answer to the resend is stored as "P" and not
    // sent again.
    aplicarSituacaoNFe(r, false);
    exibirRetornoManager(r, QStringLiteral("NFe"));
    return r;
}

// Reloads the page's list to show the new situations and ticks the same invoices again, since
// reopening drops the ticks. Its own errors are only logged, because it is also called from the
// error paths of the send and the resolve.
void TF_eDoc::marcarNFeSelecionadas(const QList<int>& Ids)
{
    try {
        platform::db::Query* q = retornaQueryDocumento();
        if (!q)
            return;
        q->Close();
        q->Open();
        for (int id : Ids) {
            // An invoice the reopened list no longer contains is passed over and the others are
            // still marked.
            if (!q->Locate(QStringLiteral("ID_NOTA_FISCAL"), id))
                continue;
            // Not every page's list has the tick column; without it the cursor is only moved.
            if (q->FindField(QStringLiteral("SEL"))) {
                q->Edit();
                q->FieldByName(QStringLiteral("SEL"))->SetAsInteger(1);
                q->Post();
            }
            // The NF-e page shows one invoice in detail, so its panel is refreshed and the
            // cancellation box appears only for situation "C".
            if (q == &Q_NFe) {
                MostraNFe();
                GroupBoxCancelamento->setVisible(q->FieldByName(QStringLiteral("SITUACAO"))->AsString() == u"C");
            }
        }
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kPreto);
    }
}

// Copies the ids out before the work starts, because the send moves through the list and the
// marking afterwards needs the original selection. Ends on the first row.
QList<int> TF_eDoc::IdsSelecionados()
{
    QList<int> ids;
    for (Q_NFeSelecionada.First(); !Q_NFeSelecionada.Eof(); Q_NFeSelecionada.Next())
        ids << int(Q_NFeSelecionada.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
    Q_NFeSelecionada.First();
    return ids;
}

// Runs the whole send for the selection: payment checks, the lot, billing, bank slips and the
// outside integrations. The first exception skips the remaining steps, and the invoices are marked
// again on each path.
void TF_eDoc::enviarNFeFacade()
{
    if (!validarSelecaoNFe(QStringLiteral("E")))
        return;
    const QList<int> ids = IdsSelecionados();
    RichProgresso->clear();
    const bool romaneio = PaginaVisivel(TabSheetRomaneio);
    try {
        // These two come before the lot so that a failure in them stops the send while no invoice
        // has been taken yet.
        if (romaneio) {
            validarPreAutorizacoesSupplierPay();
            consultarVendasCartao();
        }
        enviarLoteNFe(Q_NFeSelecionada);
        // Billing and card capture follow the lot, so they are not reached when enviarLoteNFe
        // throws.
        if (romaneio) {
            enviarFaturamentoSupplierPay();
            solicitarBoletosSupplierPay();
            capturarVendasCartao();
        }
        exibirLog(QString(), kPreto);
        processarBoletos(Q_NFeSelecionada);
        // Placed before the integrations, so the grid already shows the new situations while those
        // run.
        marcarNFeSelecionadas(ids);
        if (utilizaSistemaMonitoramento)
            enviarViagemMonitoramento();
        if (utilizaIntegracaoSafeTrace)
            enviarRomaneioSafeTrace();
        enviarIntegracaoTrafegus();
    } catch (const platform::EAbort&) {
        // An abort ends the action quietly, with no line in the log. It has its own handler ahead
        // of the general one, which would print it in red.
        marcarNFeSelecionadas(ids);
    } catch (const std::exception& erro) {
        marcarNFeSelecionadas(ids);
        exibirLog(QString(), kVermelho);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

// Consults the invoice by key and, if it is still pending, asks the manager to resolve it; then it
// applies and shows the outcome. Errors are logged and not passed on, so resolverNFeFacade goes on
// to the next invoice.
TRetornoManager TF_eDoc::resolverNFe(int IdNota, const QString& Chave)
{
    TRetornoManager r;
    try {
        exibirLog(QStringLiteral("Consultando NFe ..."), kPreto);
        r = consultarSituacaoNFe(Chave, IdNota);
        // The empty entry matters: a reply that gives no situation also counts as pending and goes
        // to the resolve, where an unknown document is reported as not found.
        static const QStringList pendentes{QStringLiteral("P"), QString(), QStringLiteral("REGISTRADA"),
                                           QStringLiteral("ENVIADA"), QStringLiteral("RECEBIDA")};
        if (pendentes.contains(r.situacao)) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), kPreto);
            exibirLog(QStringLiteral("Resolvendo NFe..."), kPreto);
            QString resposta;
            try {
                resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/nfe/resolve"),
                                         {QStringLiteral("chaveNota=") + korva::edoc::CodificaUrl(Chave)},
                                         korva::edoc::ClienteManager::kTempoLimiteLongoMs);
                korva::edoc::validaException(resposta, cliente_.Delimitador());
            } catch (const std::exception& erro) {
                const QString texto = korva::edoc::TextoDoErro(erro);
                // When the manager does not have the document there is nothing to discard, and an
                // expired certificate also leaves it there. In both cases the invoice only returns
                // to typing; after another error it is discarded and its form reset to 1 as well.
                if (!texto.contains(QLatin1String("EspdManNFeHandleNotFoundException"))
                    && !texto.toUpper().contains(QLatin1String("CERTIFICADO VENCIDO"))) {
                    // If the discard itself fails, its exception leaves from here and the invoice
                    // is not put back to typing.
                    descartarNFe(Chave);
                    setarFormaEmissaoNFe(IdNota, 1);
                }
                setarSituacaoNFeDigitacao(IdNota);
                // Passed on to the outer handler, which writes it to the log; without it the code
                // below would treat the answer as a resolved invoice.
                throw;
            }
            // True makes it consult the manager again by key, so the situation applied is the one
            // after the resolve and not the one read above.
            r = trataRetornoManager(IdNota, Chave, true, QString(), resposta);
        }
        exibirLog(QStringLiteral("Processando retorno..."), kPreto);
        aplicarSituacaoNFe(r, true);
        exibirRetornoManager(r, QStringLiteral("NFe"));
    } catch (const std::exception& erro) {
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
    // After an error this is the last record obtained: empty if the first consult failed, or the
    // pending one if the resolve did.
    return r;
}

// Works only in the normal form and on invoices in processing. After the invoices are resolved one
// by one, billing and card capture run for those that may have been authorized meanwhile.
void TF_eDoc::resolverNFeFacade()
{
    RichProgresso->clear();
    if (retornaFormaEmissaoNFe().codigo != 1) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    if (!validarSelecaoNFe(QStringLiteral("R")))
        return;
    const QList<int> ids = IdsSelecionados();
    try {
        platform::db::Query& q = Q_NFeSelecionada;
        for (q.First(); !q.Eof(); q.Next()) {
            const int id = int(q.FieldByName(QStringLiteral("id_nota_fiscal"))->AsInteger());
            const QString chave = q.FieldByName(QStringLiteral("chave_acesso"))->AsString().trimmed();
            if (!chave.isEmpty()) {
                resolverNFe(id, chave);
            } else {
                exibirLog(QStringLiteral("Resolvendo NFe..."), kPreto);
                // Without a key the manager cannot be asked about the invoice, so it goes straight
                // back to typing.
                setarSituacaoNFeDigitacao(id);
                exibirLog(QStringLiteral("NFe Resolvida!!"), kPreto);
            }
        }
        exibirLog(QString(), kPreto);
        // The list is reloaded before the billing steps, so the grid is current even if one of
        // them fails.
        marcarNFeSelecionadas(ids);
        enviarFaturamentoSupplierPay();
        solicitarBoletosSupplierPay();
        capturarVendasCartao();
        // Goes over the copied ids, not the open list, so it does not depend on where the cursor
        // was left.
        for (int id : ids)
            cancelarFaturamentoSupplierPay(id);
    } catch (const std::exception& erro) {
        marcarNFeSelecionadas(ids);
        exibirLog(korva::edoc::TextoDoErro(erro), kVermelho);
    }
}

void TF_eDoc::btnEnviaClick()
{
    // One send at a time: a click that arrives while one runs (the log lets
    // the window's events through) is refused.
    if (acaoEmCurso_)
        return;
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Envio do Documento Fiscal\"! "
                                                "Processo sem Controle."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    // Read once, before the action starts, so the same answer picks the send and later decides the
    // follow-up.
    const bool mdfe = abaMDFeAtiva();
    // Lives until the method returns, so a click is also refused during the e-mail and file steps
    // at the end, when the buttons are enabled again.
    EmAndamento emAndamento(acaoEmCurso_);
    habilitaBotoes(false, false);
    try {
        if (mdfe)
            btnEnviaMDFeClick();
        else
            enviarFacade();
    } catch (...) {
        // Without this an exception would leave the window with its buttons disabled; it is then
        // passed on unchanged.
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
    // Only a send from the romaneio page has this follow-up, and it uses the list the send worked
    // on.
    if (!mdfe && PaginaVisivel(TabSheetRomaneio)) {
        EnviarEmailTransportadora(Q_NFeSelecionada);
        enviarArquivosExpedicao(Q_NFeSelecionada);
    }
}

// Follows the same order as the send button and shares its flag, so a resolve cannot start while a
// send runs, nor the other way round.
void TF_eDoc::btnResolveClick()
{
    if (acaoEmCurso_)
        return;
    validarDataFaturamentoRomaneio();
    if (FSemControle) {
        platform::ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuado o Evento de Resolver\"! Processo sem "
                                                "Controle."),
                                 platform::ui::mtWarning, {platform::ui::mbOK});
        return;
    }
    const bool mdfe = abaMDFeAtiva();
    EmAndamento emAndamento(acaoEmCurso_);
    habilitaBotoes(false, false);
    try {
        if (mdfe)
            btnResolveMDFeClick();
        else
            resolverFacade();
    } catch (...) {
        // Gives the buttons back before the error leaves the method, as the line after the try
        // does on success.
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}
