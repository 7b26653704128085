// The events of an authorised manifest registered through the manager:
// cancellation, closing and a further driver, each one request per selected
// manifest inside a transaction of the window's connection. The situation 'P'
// of a cancellation and the closing's situation write commit on their own,
// so a rollback only undoes the cancellation record or the driver row.
#include "src/edocs/U_eDoc.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/edocs/DialogoCancelamentoAberto.h"
#include "src/edocs/U_eDocCancelamento.h"
#include "src/edocs/mdfe/RegrasEventosMDFe.h"
#include "src/edocs/mdfe/SQLEventosMDFe.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal5.h"

#include "ui_U_eDoc.h"

#include <QEvent>
#include <QPushButton>
#include <QTextEdit>

#include <memory>
#include <tuple>

using korva::edoc::TextoDoErro;
namespace regras = korva::edoc::mdfe;
namespace sql = korva::edoc::mdfe;

namespace {

const QColor kPreto(Qt::black);
const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

QString Texto(platform::db::Query& q, const char* campo) { return q.FieldByName(QLatin1String(campo))->AsString(); }

int Id(platform::db::Query& q) { return int(q.FieldByName(QStringLiteral("ID_MDFE"))->AsInteger()); }

void Abre(platform::db::Query& q, const char* parametro, const QVariant& valor)
{
    q.Close();
    q.ParamByName(QLatin1String(parametro))->SetValue(valor);
    q.Open();
}

void Aviso(const QString& texto)
{
    platform::ui::MessageDlg(texto, platform::ui::mtWarning, {platform::ui::mbOK});
}

// A to P for the cancellation, committed on its own; false when the manifest
// was no longer authorised once its row lock was had (another clerk's
// cancellation got there first).
bool IniciaCancelamento(int IdMdfe)
{
    try {
        platform::db::Transaction transacao(Data_Base());
        platform::db::Query q(&Data_Base());
        q.SQL() << sql::SQLIniciaCancelamentoMDFe();
        q.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(IdMdfe);
        q.ExecSQL();
        const bool passou = q.RowsAffected() > 0;
        transacao.Commit();
        return passou;
    } catch (const std::exception& erro) {
        throw platform::Exception(QStringLiteral("Problemas ao setar a MDFe em processamento\r") + TextoDoErro(erro));
    }
}

// Locks the manifest's row in the open transaction and says whether it is
// still authorised.
bool TravaAutorizada(int IdMdfe)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << sql::SQLTravaSituacaoMDFe();
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(IdMdfe);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("SITUACAO_MDFE"))->AsString() == u"A";
}

bool CondutorJaIncluido(int IdMdfe, const QString& Cpf)
{
    platform::db::Query q(&Data_Base());
    q.SQL() << sql::SQLCondutorJaIncluidoMDFe();
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(IdMdfe);
    q.ParamByName(QStringLiteral("CPF"))->SetValue(Cpf);
    q.Open();
    return q.Fields(0)->AsInteger() > 0;
}

// "Inserir Condutor" is shown only while the MDF-e page is the page shown
// and "Encerra" is on it, and is enabled with "Encerra" (the actions' switch).
class SoNaPaginaMDFe : public QObject {
public:
    SoNaPaginaMDFe(QWidget* pagina, QWidget* encerra, QWidget* botao)
        : QObject(botao), pagina_(pagina), encerra_(encerra), botao_(botao)
    {
        Mostra(!pagina_->isHidden(), !encerra_->isHidden());
        botao_->setEnabled(encerra_->isEnabled());
        pagina_->installEventFilter(this);
        encerra_->installEventFilter(this);
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::ShowToParent || tipo == QEvent::HideToParent) {
            // The event's own widget is read from the event, the other from its state.
            const bool mostrado = tipo == QEvent::ShowToParent;
            Mostra(objeto == pagina_ ? mostrado : !pagina_->isHidden(),
                   objeto == encerra_ ? mostrado : !encerra_->isHidden());
        } else if (tipo == QEvent::EnabledChange && objeto == encerra_) {
            botao_->setEnabled(encerra_->isEnabled());
        }
        return false;
    }

private:
    void Mostra(bool paginaMostrada, bool encerraMostrado) { botao_->setVisible(paginaMostrada && encerraMostrado); }

    QWidget* pagina_;
    QWidget* encerra_;
    QWidget* botao_;
};

}  // namespace

void TF_eDoc::PreparaEventosMDFe()
{
    for (auto [q, nome, texto] : {std::tuple{&Q_CancelamentoMDFe, "Q_CancelamentoMDFe", sql::SQLCancelamentoMDFe()},
                                  std::tuple{&Q_EncerramentoMDFe, "Q_EncerramentoMDFe", sql::SQLEncerramentoMDFe()},
                                  std::tuple{&Q_DadosCondutorMDFe, "Q_DadosCondutorMDFe", sql::SQLDadosCondutorMDFe()}}) {
        q->SetDatabase(&Data_Base());
        q->Name = QString::fromLatin1(nome);
        q->SQL().SetText(texto);
    }
    btnInserirCondutor = ui_->btnInserirCondutor;
    new SoNaPaginaMDFe(TabSheetMDFe, btnEncerra, btnInserirCondutor);
    platform::ui::On(btnInserirCondutor, &QPushButton::clicked, [this] { btnInserirCondutorClick(); });
}

// Cancellation

QString TF_eDoc::verificaSelecaoCancelamentoMDFe(platform::db::Query& Lista)
{
    std::vector<regras::ManifestoSelecionado> manifestos;
    if (Lista.Active())
        for (Lista.First(); !Lista.Eof(); Lista.Next())
            manifestos.push_back({Texto(Lista, "NUMERO_MDFE"), Texto(Lista, "SITUACAO_MDFE")});
    if (Lista.Active())
        Lista.First();
    const QString aviso = regras::AvisoSelecaoCancelamento(manifestos);
    if (!aviso.isEmpty()) {
        Aviso(aviso);
        platform::Abort();
    }
    return {};
}

void TF_eDoc::gerenciaCancelamentoMDFe(platform::db::Query& Lista)
{
    std::unique_ptr<DialogoCancelamentoAberto> proprio;
    TF_eDocCancelamento& dialogo = DialogoCancelamentoAberto::DoJanela(*this, proprio);
    cancelamento_nota = false;
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.ShowModal();
    cancelamentoMDFeConfirmado = cancelamento_nota;
    justificativaCancelamentoMDFe = cancelamento_nota ? justificativa : QString();
    if (!cancelamentoMDFeConfirmado)
        return;
    consultarStatusServicoMDFe();
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        cancelarMDFe(Id(Lista));
    marcarMDFeSelecionados(Lista);
}

void TF_eDoc::cancelarMDFe(int IdMdfe)
{
    platform::db::Query& q = Q_CancelamentoMDFe;
    Abre(q, "ID_MDFE", IdMdfe);
    if (Texto(q, "SITUACAO_MDFE") != u"A") {
        Aviso(regras::AvisoCancelamentoNaoAutorizado());
        return;
    }
    if (!IniciaCancelamento(IdMdfe)) {
        Aviso(regras::AvisoCancelamentoNaoAutorizado());
        return;
    }
    UltimaMensagemCancelamento.clear();
    if (!cancelamentoMDFeConfirmado)
        return;
    try {
        exibirLog(QStringLiteral("Configurando Cancelamento..."), kPreto);
        platform::db::Transaction transacao(Data_Base());
        const QStringList corpo = regras::CorpoCancelamento(Texto(q, "CHAVE_ACESSO"), justificativaCancelamentoMDFe,
                                                            Texto(q, "DATA_HORA_EVENTO"));
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), kPreto);
        exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
        const QString resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/cancela"), corpo,
                                               korva::edoc::ClienteManager::kTempoLimiteLongoMs);
        korva::edoc::validaException(resposta, cliente_.Delimitador());
        QString codigo;
        validaRetornoCancelamentoMDFe(resposta, codigo, IdMdfe);
        transacao.Commit();
    } catch (const std::exception& erro) {
        // The guard has rolled the cancellation record back; the manifest stays in P.
        throw platform::Exception(TextoDoErro(erro));
    }
}

void TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, QString& codigo, int id_mdfe)
{
    const regras::RetornoCancelamento r = regras::LeRetornoCancelamento(retorno, cliente_.Delimitador());
    UltimaMensagemCancelamento = r.mensagem;
    codigo = r.codigo;
    if (!regras::CancelamentoHomologado(r))
        throw platform::Exception(r.mensagem);
    platform::db::Query grava(&Data_Base());
    grava.SQL() << sql::SQLGravaCancelamentoMDFe();
    grava.ParamByName(QStringLiteral("PROTOCOLO"))->SetValue(r.protocolo);
    grava.ParamByName(QStringLiteral("JUSTIFICATIVA"))->SetValue(justificativaCancelamentoMDFe);
    grava.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(id_mdfe);
    grava.ExecSQL();
    exibirLog(QString(), kVerde);
    exibirLog(r.mensagem, kVerde);
}

// Closing

void TF_eDoc::encerrarFacade()
{
    if (!abaMDFeAtiva())
        return;
    if (platform::ui::MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"),
                                 platform::ui::mtConfirmation, platform::ui::mbYesNo)
        != platform::ui::mrYes)
        return;
    RichProgresso->clear();
    habilitaBotoes(false, false);
    try {
        gerenciaEncerramentoMDFe(selecionarMDFe());
    } catch (const std::exception& erro) {
        try {
            marcarMDFeSelecionados(selecionarMDFe());
        } catch (const std::exception&) {
            // The error that stopped the closing is the one shown.
        }
        exibirLog(QString(), kVermelho);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
    habilitaBotoes(true, false);
}

void TF_eDoc::gerenciaEncerramentoMDFe(platform::db::Query& Lista)
{
    consultarStatusServicoMDFe();
    for (Lista.First(); !Lista.Eof(); Lista.Next())
        encerrarMDFe(Id(Lista));
    marcarMDFeSelecionados(Lista);
}

void TF_eDoc::encerrarMDFe(int IdMdfe)
{
    platform::db::Query& q = Q_EncerramentoMDFe;
    Abre(q, "ID_MDFE", IdMdfe);
    if (Texto(q, "SITUACAO_MDFE") != u"A") {
        Aviso(regras::AvisoEncerramentoNaoAutorizado());
        return;
    }
    exibirLog(QStringLiteral("Configurando Encerramento..."), kPreto);
    bool recusado = false;
    try {
        // The row stays locked until the closing's situation is written, so a
        // second clerk closing the same manifest waits and then finds it closed.
        platform::db::Transaction transacao(Data_Base());
        if (!TravaAutorizada(IdMdfe)) {
            recusado = true;
        } else {
            const QString chave = Texto(q, "CHAVE_ACESSO");
            // The emitter's state and town are the closing place.
            const QStringList corpo = regras::CorpoEncerramento(
                {chave, Texto(q, "DATA_HORA_EVENTO"), Texto(q, "NUMERO_PROTOCOLO"), Texto(q, "DATA_ENCERRAMENTO_MDFE"),
                 Texto(q, "EMITENTE_UF_CODIGO_IBGE"), Texto(q, "EMITENTE_MUNICIPIO_CODIGO")});
            exibirLog(QStringLiteral("Carregando dados Encerramento..."), kPreto);
            exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
            const QString resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/encerra"), corpo,
                                                   korva::edoc::ClienteManager::kTempoLimiteLongoMs);
            korva::edoc::validaException(resposta, cliente_.Delimitador());
            exibirLog(resposta, kVermelho);
            exibirLog(QStringLiteral("Processando retorno..."), kPreto);
            // The closing date and protocol come from the service's state, not the reply.
            const korva::edoc::TRetornoManager r = consultarMDFePorChave(chave, IdMdfe);
            setarSituacaoMDFeEncerrado(r);
            transacao.Commit();
            exibirRetornoMDFe(r);
        }
    } catch (const std::exception& erro) {
        platform::ui::MessageDlg(regras::MensagemErroEncerramento(), platform::ui::mtError, {platform::ui::mbOK});
        throw platform::Exception(TextoDoErro(erro));
    }
    if (recusado)
        Aviso(regras::AvisoEncerramentoNaoAutorizado());
}

// A further driver

void TF_eDoc::btnInserirCondutorClick()
{
    if (!abaMDFeAtiva())
        return;
    // The driver event posts: the actions stay off while it runs.
    habilitaBotoes(false, false);
    struct Religa {
        TF_eDoc* janela;
        ~Religa() { janela->habilitaBotoes(true, false); }
    } religa{this};
    try {
        selecionarMDFe();
        incluirCondutorMDFe();
    } catch (const platform::EAbort&) {
        throw;
    } catch (const std::exception& erro) {
        try {
            marcarMDFeSelecionados(Q_MDFeSelecionado);
        } catch (const std::exception&) {
            // The error that stopped the inclusion is the one shown.
        }
        exibirLog(QString(), kVermelho);
        exibirLog(TextoDoErro(erro), kVermelho);
    }
}

QVariant TF_eDoc::pesquisarCondutorMDFe()
{
    return F_PesquisaGlobal5->Open(sql::SQLPesquisaCondutorMDFe(), 1, 3, 3, pgWordSearch, QString());
}

void TF_eDoc::incluirCondutorMDFe()
{
    const QVariant escolhido = pesquisarCondutorMDFe();
    if (!escolhido.isValid() || escolhido.isNull())
        return;
    const QString codigo = QString::number(escolhido.toLongLong());
    platform::db::Query& condutor = Q_DadosCondutorMDFe;
    Abre(condutor, "CODIGO", escolhido.toLongLong());
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), kPreto);
    if (condutor.IsEmpty()) {
        exibirLog(regras::CondutorNaoLocalizado(codigo), kVermelho);
        return;
    }
    platform::db::Query& selecao = Q_MDFeSelecionado;
    selecao.Close();
    selecao.Open();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        if (Texto(selecao, "SITUACAO_MDFE") != u"A") {
            Aviso(regras::AvisoCondutorNaoAutorizado());
            RichProgresso->clear();
            break;
        }
        exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), kPreto);
        bool recusado = false;
        bool jaIncluido = false;
        try {
            platform::db::Transaction transacao(Data_Base());
            const int id = Id(selecao);
            // Under the manifest's lock: still authorised, and not already
            // carrying this driver (another clerk's inclusion waits or is seen).
            if (!TravaAutorizada(id)) {
                recusado = true;
            } else if (CondutorJaIncluido(id, Texto(condutor, "CPF_CNPJ"))) {
                jaIncluido = true;
            } else {
                platform::db::Query& evento = Q_EncerramentoMDFe;
                Abre(evento, "ID_MDFE", id);
                const QStringList corpo =
                    regras::CorpoCondutor({Texto(selecao, "CHAVE_ACESSO"), Texto(evento, "DATA_HORA_EVENTO"),
                                           Texto(evento, "NUMERO_PROTOCOLO"), Texto(condutor, "NOME"),
                                           Texto(condutor, "CPF_CNPJ")});
                exibirLog(QStringLiteral("Carregando dados Condutor..."), kPreto);
                exibirLog(QStringLiteral("Recebendo Retorno..."), kPreto);
                const QString resposta = cliente_.Post(QStringLiteral("/ManagerAPIWeb/mdfe/inccond"), corpo,
                                                       korva::edoc::ClienteManager::kTempoLimiteLongoMs);
                korva::edoc::validaException(resposta, cliente_.Delimitador());
                gravarCondutorMDFe(condutor, id);
                transacao.Commit();
            }
        } catch (const std::exception& erro) {
            throw platform::Exception(TextoDoErro(erro));
        }
        if (recusado) {
            Aviso(regras::AvisoCondutorNaoAutorizado());
            RichProgresso->clear();
            break;
        }
        if (jaIncluido)
            Aviso(regras::AvisoCondutorJaIncluido(Texto(condutor, "NOME"), Texto(selecao, "NUMERO_MDFE")));
    }
}

void TF_eDoc::gravarCondutorMDFe(platform::db::Query& Condutor, int IdMdfe)
{
    if (!Condutor.Active() || Condutor.IsEmpty())
        return;
    platform::db::Query grava(&Data_Base());
    grava.SQL() << sql::SQLInsereCondutorMDFe();
    grava.ParamByName(QStringLiteral("ID_MDFE"))->SetValue(IdMdfe);
    grava.ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(Condutor.FieldByName(QStringLiteral("ID_ENTIDADE"))->Value());
    grava.ParamByName(QStringLiteral("NOME"))->SetValue(Condutor.FieldByName(QStringLiteral("NOME"))->Value());
    grava.ParamByName(QStringLiteral("CPF"))->SetValue(Condutor.FieldByName(QStringLiteral("CPF_CNPJ"))->Value());
    grava.ExecSQL();
}
