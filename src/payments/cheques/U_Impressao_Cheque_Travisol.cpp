#include "src/payments/cheques/U_Impressao_Cheque_Travisol.h"

#include "platform/dotmatrix/CupsSink.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/data/U_DataModule_Library.h"
#include "src/foundation/forms/C_PesquisaGlobal.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/forms/VinculoCampos.h"
#include "src/payments/BotoesOcupados.h"
#include "src/payments/cheques/ExecucaoChequeCliente.h"
#include "src/payments/cheques/RelatoriosCheques.h"
#include "src/payments/cheques/SQLChequeCliente.h"
#include "src/payments/cheques/SQLJanelaChequeCliente.h"
#include "src/payments/cheques/U_Impressao_Cheque_Adiciona_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Modifica_Travisol.h"
#include "src/payments/cheques/U_Impressao_Cheque_Travisol_Numero.h"

#include "ui_U_Impressao_Cheque_Travisol.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

#include <atomic>

using korva::pagamento::BotoesOcupados;
using namespace korva::pagamento::cheques;
using namespace platform::ui;

TF_Impressao_Cheque_Travisol* F_Impressao_Cheque_Travisol = nullptr;

namespace {

constexpr int kFinalPadrao = 999999;

// Each window of the process keeps its list under its own key.
qint64 NovaChaveJanela()
{
    static std::atomic<qint64> ultima{0};
    return ++ultima;
}

void Erro(const char* texto) { MessageDlg(QString::fromUtf8(texto), mtError, mbOK); }

}  // namespace

TF_Impressao_Cheque_Travisol::TF_Impressao_Cheque_Travisol(QObject* owner)
    : TF_Single_Form(owner),
      ui_(std::make_unique<Ui::TF_Impressao_Cheque_Travisol>()),
      lista_(std::make_unique<ListaChequesCliente>(NovaChaveJanela()))
{
    SetName(QStringLiteral("F_Impressao_Cheque_Travisol"));
    SetCaption(QStringLiteral("Impressão dos Cheques"));
    F_Impressao_Cheque_Travisol = this;
    MontaCorpo(*this, *ui_);
    VarezuSpinEdit1 = ui_->VarezuSpinEdit1;
    Edit1 = ui_->Edit1;
    VarezuSpinEdit2 = ui_->VarezuSpinEdit2;
    Edit2 = ui_->Edit2;
    Edit3 = ui_->Edit3;
    Edit4 = ui_->Edit4;
    VarezuSpinEdit3 = ui_->VarezuSpinEdit3;
    VarezuSpinEdit4 = ui_->VarezuSpinEdit4;
    b_conta = ui_->b_conta;
    SpeedButton3 = ui_->SpeedButton3;
    SpeedButton4 = ui_->SpeedButton4;
    b_executa = ui_->b_executa;
    b_adiciona = ui_->b_adiciona;
    b_modifica = ui_->b_modifica;
    b_exclui = ui_->b_exclui;
    DBGrid1 = ui_->DBGrid1;
    DBEdit1 = ui_->DBEdit1;

    B_Print = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_Print"), QStringLiteral("&Cheque"), QStringLiteral("Imprime cheques"));
    b_verso = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_verso"), QStringLiteral("&Verso"));
    SpeedButton1 = CriaBotaoToolBar(*ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("Cóp&ia "),
                                    QStringLiteral("Imprime cópia de cheque"));
    b_relacao = CriaBotaoToolBar(*ToolBar1, QStringLiteral("b_relacao"), QStringLiteral("&Relação"));
    SpeedButton2 = CriaBotaoToolBar(*ToolBar1, QStringLiteral("SpeedButton2"), QStringLiteral("Reci&bo"),
                                    QStringLiteral("Imprime recibo"));
    B_selecionar = CriaBotaoToolBar(*ToolBar1, QStringLiteral("B_selecionar"), QStringLiteral("Selecio&nar Todos"));

    TB_Work_Cheque.SetDatabase(&Data_Base());
    TB_Work_Cheque.Name = QStringLiteral("TB_Work_Cheque");
    TB_Work_Cheque.SQL().SetText(SQLListaJanela());
    Upd_Work_Cheque.ModifySQL.SetText(SQLAlteraNominalJanela());
    TB_Work_Cheque.UpdateObject = &Upd_Work_Cheque;
    TB_Work_Cheque.AfterOpen = [](platform::db::DataSet& d) {
        d.FieldByName(QStringLiteral("VALOR"))->DisplayFormat = QStringLiteral("###,###,##0.00");
    };
    korva::MontaGradeSomenteLeitura(*DBGrid1, DS_Work_Cheque,
                                    {{"DOCUMENTO", "Documento"}, {"NOMINAL", "Nominal"}, {"VALOR", "Valor"}});
    DBGrid1->SetOptions(DBGrid::RowSelect | DBGrid::AlwaysShowSelection | DBGrid::MultiSelect);

    // The field exits: a spin box tells when it is left, the branch edit through
    // its focus. An error box takes the focus too: that is no second exit.
    const auto saida = [this](void (TF_Impressao_Cheque_Travisol::*exit)()) {
        return [this, exit] {
            if (emSaida_)
                return;
            emSaida_ = true;
            const bool ok = RunGuarded(this, [&] { (this->*exit)(); });
            emSaida_ = false;
            Q_UNUSED(ok);
        };
    };
    On(VarezuSpinEdit1, &QSpinBox::editingFinished, saida(&TF_Impressao_Cheque_Travisol::VarezuSpinEdit1Exit));
    On(VarezuSpinEdit2, &QSpinBox::editingFinished, saida(&TF_Impressao_Cheque_Travisol::VarezuSpinEdit2Exit));
    OnEvent(Edit1, QEvent::FocusOut, [sai = saida(&TF_Impressao_Cheque_Travisol::Edit1Exit)](QEvent&) {
        sai();
        return false;
    });
    On(b_conta, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_contaClick);
    On(SpeedButton3, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::SpeedButton3Click);
    On(SpeedButton4, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::SpeedButton4Click);
    On(b_executa, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_executaClick);
    On(b_adiciona, &QPushButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_adicionaClick);
    On(b_modifica, &QPushButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_modificaClick);
    On(b_exclui, &QPushButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_excluiClick);
    On(B_selecionar, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::B_selecionarClick);
    On(B_Print, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::B_PrintClick);
    On(b_verso, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_versoClick);
    On(SpeedButton1, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::SpeedButton1Click);
    On(b_relacao, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::b_relacaoClick);
    On(SpeedButton2, &QToolButton::clicked, this, &TF_Impressao_Cheque_Travisol::SpeedButton2Click);
    On(DBGrid1, &QAbstractItemView::doubleClicked, [this] {
        if (b_modifica->isEnabled())
            b_modificaClick();
    });

    CriaImpressora = [] { return std::make_unique<platform::dotmatrix::TRDprint>(); };
    CriaDestinoCopias = [] { return std::make_unique<platform::dotmatrix::CupsSink>(); };
}

TF_Impressao_Cheque_Travisol::~TF_Impressao_Cheque_Travisol()
{
    FormDestroy();
    if (F_Impressao_Cheque_Travisol == this)
        F_Impressao_Cheque_Travisol = nullptr;
}

void TF_Impressao_Cheque_Travisol::FormCreate()
{
    TF_Single_Form::FormCreate();
    EstadoBotoes();
    // A failing fill is shown by the error window; the window still opens.
    RunGuarded(this, [this] { lista_->Preenche(); });
    F_Impressao_Cheque_Modifica_Travisol = CreateForm<TF_Impressao_Cheque_Modifica_Travisol>(DS_Work_Cheque, this);
}

void TF_Impressao_Cheque_Travisol::FormDestroy()
{
    TF_Single_Form::FormDestroy();
    TB_Work_Cheque.Close();
    if (lista_)
        RunGuarded(this, [this] { lista_->Descarta(); });
    delete F_Impressao_Cheque_Modifica_Travisol;
    F_Impressao_Cheque_Modifica_Travisol = nullptr;
}

void TF_Impressao_Cheque_Travisol::VarezuSpinEdit1Exit()
{
    VarezuSpinEdit3->setValue(0);
    VarezuSpinEdit4->setValue(kFinalPadrao);
    const qint64 banco = VarezuSpinEdit1->value();
    if (banco == 0)
        return;
    const std::optional<BancoCheque> achado = BancoDoCodigo(banco);
    if (!achado) {
        Erro("Banco Inexistente !");
        VarezuSpinEdit1->setFocus();
        return;
    }
    Edit2->setText(achado->nome);
    Edit1->clear();
    VarezuSpinEdit2->setValue(0);
    // The bank's own account is chosen at once.
    if (achado->codigoAgencia.isEmpty())
        return;
    Edit1->setText(achado->codigoAgencia);
    Edit1Exit();
    VarezuSpinEdit2->setValue(achado->numeroConta.trimmed().toInt());
    VarezuSpinEdit2Exit();
}

void TF_Impressao_Cheque_Travisol::Edit1Exit()
{
    SequencialAgencia = 0;
    if (Edit1->text().trimmed().isEmpty())
        return;
    const std::optional<qint64> agencia = AgenciaDoBanco(VarezuSpinEdit1->value(), Edit1->text().trimmed());
    if (!agencia) {
        Erro("Agência Inexistente !");
        Edit1->setFocus();
        return;
    }
    SequencialAgencia = *agencia;
    Edit3->setText(NomeDaAgencia(SequencialAgencia));
}

void TF_Impressao_Cheque_Travisol::VarezuSpinEdit2Exit()
{
    seq_conta = 0;
    if (VarezuSpinEdit2->value() == 0)
        return;
    const std::optional<ContaCheque> conta = ContaDaAgencia(SequencialAgencia, QString::number(VarezuSpinEdit2->value()));
    if (!conta) {
        Erro("Conta Inexistente !");
        VarezuSpinEdit2->setFocus();
        return;
    }
    Edit4->setText(conta->nome);
    seq_conta = conta->sequencial;
    if (VarezuSpinEdit3->value() == 0)
        VarezuSpinEdit3->setValue(int(ProximoNumeroCheque(seq_conta)));
}

bool TF_Impressao_Cheque_Travisol::ContaEscolhida()
{
    VarezuSpinEdit2Exit();
    return seq_conta != 0;
}

void TF_Impressao_Cheque_Travisol::b_executaClick()
{
    ContaEscolhida();
    listaAberta_ = true;
    AtualizaLista();
}

void TF_Impressao_Cheque_Travisol::AtualizaLista()
{
    TB_Work_Cheque.Close();
    if (listaAberta_) {
        TB_Work_Cheque.ParamByName(QStringLiteral("janela"))->SetAsInteger(lista_->Janela());
        TB_Work_Cheque.ParamByName(QStringLiteral("conta"))->SetAsInteger(seq_conta);
        TB_Work_Cheque.Open();
        // A receipt is for rows the user marks, not for the current row.
        DBGrid1->clearSelection();
    }
    const bool comLinhas = TB_Work_Cheque.Active() && !TB_Work_Cheque.IsEmpty();
    // No listed cheque: the total is empty, as a sum over no row.
    DBEdit1->setText(comLinhas ? korva::FormatFloat(QStringLiteral("###,###,##0.00"), lista_->Total(seq_conta)) : QString());
    EstadoBotoes();
}

void TF_Impressao_Cheque_Travisol::EstadoBotoes()
{
    const bool comLinhas = TB_Work_Cheque.Active() && !TB_Work_Cheque.IsEmpty();
    for (QWidget* botao : std::initializer_list<QWidget*>{B_Print, SpeedButton1, b_modifica, b_exclui, SpeedButton2, b_verso,
                                                          b_relacao, B_selecionar})
        botao->setEnabled(comLinhas);
    b_adiciona->setEnabled(true);
}

void TF_Impressao_Cheque_Travisol::b_adicionaClick()
{
    DBGrid1->setFocus();
    listaAberta_ = true;
    std::unique_ptr<TF_Impressao_Cheque_Adiciona_Travisol> dialogo(
        CreateForm<TF_Impressao_Cheque_Adiciona_Travisol>(*lista_, seq_conta, [this] { AtualizaLista(); }, nullptr));
    F_Impressao_Cheque_Adiciona_Travisol = dialogo.get();
    dialogo->ShowModal();
    dialogo.reset();
    AtualizaLista();
}

void TF_Impressao_Cheque_Travisol::b_modificaClick()
{
    DBGrid1->setFocus();
    if (!TB_Work_Cheque.Active() || TB_Work_Cheque.IsEmpty())
        return;
    F_Impressao_Cheque_Modifica_Travisol->AlteraRegistro(TB_Work_Cheque);
    DBEdit1->setText(korva::FormatFloat(QStringLiteral("###,###,##0.00"), lista_->Total(seq_conta)));
}

void TF_Impressao_Cheque_Travisol::b_excluiClick()
{
    DBGrid1->setFocus();
    if (MessageDlg(QStringLiteral("Deseja excluir o registro ?"), mtConfirmation, mbYesNo) == mrYes && TB_Work_Cheque.Active() &&
        !TB_Work_Cheque.IsEmpty())
        lista_->Exclui(TB_Work_Cheque.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt());
    AtualizaLista();
}

void TF_Impressao_Cheque_Travisol::B_selecionarClick()
{
    if (!TB_Work_Cheque.Active())
        return;
    for (int linha = 0; linha < TB_Work_Cheque.RecordCount(); ++linha)
        DBGrid1->SelectRow(linha);
}

QList<qint64> TF_Impressao_Cheque_Travisol::ChequesSelecionados() const
{
    QList<qint64> chaves;
    if (!TB_Work_Cheque.Active())
        return chaves;
    auto& tabela = const_cast<platform::db::Query&>(TB_Work_Cheque);
    const int atual = tabela.RecNo();
    for (int linha : DBGrid1->SelectedRows()) {
        tabela.SetRecNo(linha + 1);
        chaves << tabela.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO"))->AsLargeInt();
    }
    if (atual > 0)
        tabela.SetRecNo(atual);
    return chaves;
}

PedidoImpressao TF_Impressao_Cheque_Travisol::Pedido() const
{
    PedidoImpressao pedido;
    pedido.sequencialConta = seq_conta;
    pedido.codigoBanco = VarezuSpinEdit1->value();
    pedido.inicial = VarezuSpinEdit3->value();
    pedido.final = VarezuSpinEdit4->value();
    pedido.cidade = CidadeDaEmpresa(korva::RetornaEmpresa().toLongLong());
    pedido.agencia = Edit1->text().trimmed();
    return pedido;
}

platform::dotmatrix::TRDprint& TF_Impressao_Cheque_Travisol::Impressora()
{
    if (!impressora_)
        impressora_ = CriaImpressora();
    return *impressora_;
}

void TF_Impressao_Cheque_Travisol::B_PrintClick()
{
    ResultadoImpressao resultado;
    {
        // Off while the cheques are numbered and printed: a second press
        // would number them again.
        const BotoesOcupados ocupados(imprimindo_, {B_Print, b_verso, SpeedButton1, b_relacao, b_adiciona, b_modifica, b_exclui});
        if (ocupados.Recusado())
            return;
        AcoesImpressao acoes;
        acoes.numeroCopia = [] { return PerguntaNumeroCopia(); };
        acoes.relacao = [this](const std::vector<qint64>& chaves) {
            korva::cheques::MostraRelacaoChequesEmitidos(Data_Base(), QList<qint64>(chaves.begin(), chaves.end()),
                                                         Edit2->text(), this);
        };
        const std::unique_ptr<platform::dotmatrix::PrintSink> copias = CriaDestinoCopias();
        resultado = ExecutaImpressao(*lista_, Pedido(), Impressora(), *copias, acoes);
    }
    AtualizaLista();
    if (!resultado.recusa.isEmpty())
        VarezuSpinEdit3->setFocus();
}

void TF_Impressao_Cheque_Travisol::b_versoClick()
{
    const BotoesOcupados ocupados(imprimindo_, {B_Print, b_verso, SpeedButton1});
    if (ocupados.Recusado())
        return;
    const std::vector<ChequeLista> listados = lista_->Lista(seq_conta);
    if (!listados.empty())
        ImprimeVersos(Impressora(), VarezuSpinEdit1->value(), listados);
}

void TF_Impressao_Cheque_Travisol::SpeedButton1Click()
{
    const BotoesOcupados ocupados(imprimindo_, {B_Print, b_verso, SpeedButton1});
    if (ocupados.Recusado())
        return;
    const std::vector<ChequeLista> listados = lista_->Lista(seq_conta);
    if (listados.empty())
        return;
    const std::unique_ptr<platform::dotmatrix::PrintSink> copias = CriaDestinoCopias();
    ImprimeCopias(*copias, Pedido(), listados, [] { return PerguntaNumeroCopia(); });
}

void TF_Impressao_Cheque_Travisol::b_relacaoClick()
{
    // The cheques a run of the range would take, in the list's order.
    QList<qint64> chaves;
    const qint64 quantidade = qint64(VarezuSpinEdit4->value()) - VarezuSpinEdit3->value() + 1;
    for (const ChequeLista& c : lista_->ChequesDaExecucao(seq_conta, quantidade))
        chaves << c.sequencialMovimento;
    korva::cheques::MostraRelacaoChequesEmitidos(Data_Base(), chaves, Edit2->text(), this);
}

void TF_Impressao_Cheque_Travisol::SpeedButton2Click()
{
    korva::cheques::EmiteRecibosCheques(Data_Base(), ChequesSelecionados(), seq_conta, this);
}

namespace {

// Puts the lookup's choice into the field and runs the field's exit.
// The field's exit waits while the lookup is open: the lookup takes the
// focus, which is no leaving of the field.
template <class Escreve>
void Pesquisa(bool& silenciaSaidas, QWidget* campo, const QString& sql,
              const std::function<void(platform::db::Query&)>& parametros, Escreve escreve)
{
    QVariant escolhido;
    {
        QScopedValueRollback<bool> silencio(silenciaSaidas, true);
        campo->setFocus();
        F_PesquisaGlobal->Query.Close();
        F_PesquisaGlobal->Query.SQL().SetText(sql);
        F_PesquisaGlobal->ResultField = 1;
        F_PesquisaGlobal->WordSearch = true;
        if (parametros)
            parametros(F_PesquisaGlobal->Query);
        escolhido = F_PesquisaGlobal->Open();
    }
    if (escolhido.isValid() && !escolhido.isNull())
        escreve(escolhido);
}

}  // namespace

void TF_Impressao_Cheque_Travisol::b_contaClick()
{
    Pesquisa(emSaida_, VarezuSpinEdit1, SQLPesquisaBanco(), nullptr, [this](const QVariant& v) {
        VarezuSpinEdit1->setValue(v.toString().toInt());
        VarezuSpinEdit1Exit();
    });
}

void TF_Impressao_Cheque_Travisol::SpeedButton3Click()
{
    Pesquisa(
        emSaida_, Edit1, SQLPesquisaAgencia(),
        [this](platform::db::Query& q) { q.ParamByName(QStringLiteral("banco"))->SetAsInteger(VarezuSpinEdit1->value()); },
        [this](const QVariant& v) {
            Edit1->setText(v.toString());
            Edit1Exit();
        });
}

void TF_Impressao_Cheque_Travisol::SpeedButton4Click()
{
    Pesquisa(
        emSaida_, VarezuSpinEdit2, SQLPesquisaConta(),
        [this](platform::db::Query& q) {
            q.ParamByName(QStringLiteral("agencia"))->SetAsInteger(SequencialAgencia);
            q.ParamByName(QStringLiteral("empresa"))->SetAsInteger(korva::RetornaEmpresa().toLongLong());
        },
        [this](const QVariant& v) {
            VarezuSpinEdit2->setValue(v.toString().trimmed().toInt());
            VarezuSpinEdit2Exit();
        });
}
