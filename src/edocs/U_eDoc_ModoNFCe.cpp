// The point of sale's view of the manager: service status and issue mode of
// NFC-e and NF-e, the mode switches, and the issue type of the company's PDVs
// with its log.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "src/edocs/RegrasManager.h"
#include "src/edocs/nfce/RegrasModoNFCe.h"
#include "src/foundation/data/U_DataModule_Library.h"

#include <QComboBox>
#include <QTextEdit>

using korva::edoc::TStatusNFCe;
using korva::edoc::TTipoConexao;
namespace nfce = korva::edoc::nfce;

namespace {

// Picks the register's connection only when tcDBE is asked for and ConexaoCupom is set; any other
// case falls back to the main database. Both PDV routines below use it, so the same TipoConexao
// leads them to the same database.
platform::db::Database& BancoDaConexao(TF_eDoc& Janela, TTipoConexao TipoConexao)
{
    if (TipoConexao == TTipoConexao::tcDBE && Janela.ConexaoCupom)
        return *Janela.ConexaoCupom;
    return Data_Base();
}

}  // namespace

TStatusNFCe TF_eDoc::ValidarStatusNFCe(const QString& retorno) { return nfce::ValidarStatusNFCe(retorno); }

TStatusNFCe TF_eDoc::ValidarStatusNFeParametros(const QString& retorno)
{
    return nfce::ValidarStatusNFeParametros(retorno);
}

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(QTextEdit* mmFita)
{
    // Logged before the request, so the log shows the attempt even when Get raises. Such an
    // exception is not caught here and reaches the caller.
    RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
    const QString resposta = Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
    const TStatusNFCe status = ValidarStatusNFCe(resposta);
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    return status;
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(QTextEdit* mmFita)
{
    const QString resposta = Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    TStatusNFCe status;
    if (verificaCertificadoVencido(resposta) == 0) {
        korva::edoc::validaException(resposta, Cliente().Delimitador());
        status = ValidarStatusNFeParametros(resposta);
    }
    RegistrarLogNFCe(QStringLiteral("   ") + resposta, mmFita, 0);
    return status;
}

// Returns the raw status reply for the caller to interpret, for instance with
// ValidarStatusNFeParametros. An empty string means that the certificate check gave a non-zero
// result, so callers must test for it before reading a status.
QString TF_eDoc::ConsultarStatusNFeParametros()
{
    const QString resposta = Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    if (verificaCertificadoVencido(resposta) != 0)
        return {};
    korva::edoc::validaException(resposta, Cliente().Delimitador());
    return resposta;
}

bool TF_eDoc::verificarManagerAtivoNFCe()
{
    // A manager that does not answer is not alive either.
    try {
        // The reply is put in upper case first, so "Exception" in any spelling counts as not
        // alive. The mode itself is not examined.
        return !Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfce/modo")).toUpper().contains(QLatin1String("EXCEPTION"));
    } catch (const std::exception&) {
        return false;
    }
}

// With GetConfig=1 the route reads the configured mode; the same route with a modo parameter
// switches it, as SetarModoManagerNFCe does.
QString TF_eDoc::ConsultaFormaEmissaoNFCE()
{
    return Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1"));
}

QString TF_eDoc::ConsultaFormaEmissaoNFE() { return Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1")); }

// Failures end in a message box and do not reach the caller, who cannot tell from the return
// whether the mode changed. Success shows nothing, unlike in the NF-e switch below.
void TF_eDoc::SetarModoManagerNFCe(const QString& modo)
{
    try {
        const QString resposta = Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=")
                                               + korva::edoc::CodificaUrl(nfce::ValorModoNFCe(modo)));
        // A switch the manager refuses is a failure, not a quiet success.
        korva::edoc::validaException(resposta, Cliente().Delimitador());
    } catch (const std::exception& erro) {
        platform::ui::MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + korva::edoc::TextoDoErro(erro),
                                 Caption(), platform::ui::MB_ICONSTOP);
    }
}

void TF_eDoc::AlterarModoNFeParametros(const QString& modo)
{
    // An empty mode sends no request and shows no message.
    if (modo.isEmpty())
        return;
    try {
        const QString resposta = Cliente().Get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=")
                                               + korva::edoc::CodificaUrl(nfce::ValorModoNFe(modo)));
        // Must come before the success message: a refusal raised here jumps to the catch, so the
        // user sees one message or the other, not both.
        korva::edoc::validaException(resposta, Cliente().Delimitador());
        platform::ui::MessageBox(nfce::MensagemModoNFeAlterado(modo), Caption(), platform::ui::MB_ICONINFORMATION);
    } catch (const std::exception& erro) {
        platform::ui::MessageBox(QStringLiteral("Problemas ao alterar Modo!\r") + korva::edoc::TextoDoErro(erro),
                                 Caption(), platform::ui::MB_ICONSTOP);
    }
}

// Changes all active PDVs of the company at once, not a single register. Type, date and reason are
// written together, so an empty date also erases the contingency date stored earlier.
void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia)
{
    platform::db::Database& banco = BancoDaConexao(*this, TipoConexao);
    // A date of 0 or before (or none) clears the contingency date.
    const bool semData = !Data_Contingencia.isValid() || Data_Contingencia <= QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // The transaction and the query must be on the same database, or the commit would not cover
    // the update.
    platform::db::Transaction transacao(banco);
    platform::db::Query q(&banco);
    q.SQL() << QStringLiteral("UPDATE korva_pdv.pdv SET tipo_emissao = :tipo_emissao, "
                              "contingencia_data = to_timestamp(nullif(:data, ''), 'DD/MM/YYYY HH24:MI:SS'), "
                              "contingencia_motivo = :motivo "
                              "WHERE codigo_empresa = :codigo_empresa AND ativo = 1");
    q.ParamByName(QStringLiteral("tipo_emissao"))->SetAsString(TipoEmissao);
    // The date travels as text in the layout the SQL expects: 1 March 2024, 14:05 becomes
    // "01/03/2024 14:05:00". An empty text is turned into null by nullif, and to_timestamp of null
    // is null, which clears the column.
    q.ParamByName(QStringLiteral("data"))->SetAsString(
        semData ? QString() : Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    q.ParamByName(QStringLiteral("motivo"))->SetAsString(Motivo_Contingencia);
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(Codigo_Empresa);
    q.ExecSQL();
    transacao.Commit();
}

// Writes one log row for each active PDV of the company in ONLINE mode. With PDVs 1, 2 and 3 and
// SequencialPDV 2, three rows are inserted: PDV 2 gets Motivo, the others the text from
// MotivoOutroPDV. The row's date is the PDV's stored contingency date, or the current time if
// there is none, so a date just set by AtualizarTipoEmissaoPDVs appears here only if that call
// came first.
void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao)
{
    platform::db::Database& banco = BancoDaConexao(*this, TipoConexao);
    platform::db::Transaction transacao(banco);
    platform::db::Query q(&banco);
    q.SQL() << QStringLiteral(
        "INSERT INTO korva_pdv.pdv_log_tipo_emissao (id_pdv_log_tipo_emissao, sequencial_pdv, data, motivo, "
        "tipo_emissao, usuario, id_usuario, contingencia_forma) "
        "SELECT nextval('korva_pdv.sq_pdv_log_tipo_emissao'), p.sequencial_pdv, coalesce(p.contingencia_data, "
        "korva.agora()), CASE WHEN p.sequencial_pdv = :sequencial_pdv THEN :motivo ELSE :motivo_outros END, "
        ":tipo_emissao, :usuario, :id_usuario, :contingencia_forma "
        "FROM korva_pdv.pdv p WHERE p.codigo_empresa = :codigo_empresa AND p.ativo = 1 "
        "AND p.modo_integracao = 'ONLINE' ORDER BY p.sequencial_pdv");
    q.ParamByName(QStringLiteral("sequencial_pdv"))->SetAsFloat(SequencialPDV);
    q.ParamByName(QStringLiteral("motivo"))->SetAsString(Motivo);
    q.ParamByName(QStringLiteral("motivo_outros"))->SetAsString(nfce::MotivoOutroPDV(SequencialPDV, Motivo));
    q.ParamByName(QStringLiteral("tipo_emissao"))->SetAsFloat(TipoEmissao);
    q.ParamByName(QStringLiteral("usuario"))->SetAsString(Usuario);
    q.ParamByName(QStringLiteral("id_usuario"))->SetAsFloat(IdUsuario);
    q.ParamByName(QStringLiteral("contingencia_forma"))->SetAsString(ContingenciaForma);
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(CodigoEmpresa);
    q.ExecSQL();
    transacao.Commit();
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(QComboBox* Combo)
{
    // The reasons come from the register's database and company, not from the main connection.
    platform::db::Query q(&BancoCupom());
    q.SQL() << QStringLiteral(
        "SELECT edoc_motivos_contingencia FROM korva_pdv.parametros WHERE codigo_empresa = :codigo_empresa");
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(EmpresaCupom);
    q.Open();
    // Items are added to what Combo already holds; the list is not cleared first.
    for (const QString& motivo :
         korva::edoc::MotivosContingencia(q.FieldByName(QStringLiteral("edoc_motivos_contingencia"))->AsString()))
        Combo->addItem(motivo);
    // Qt selects the first item added to an empty combo box. Going back to -1 leaves no reason
    // chosen, so the user has to pick one.
    Combo->setCurrentIndex(-1);
}
