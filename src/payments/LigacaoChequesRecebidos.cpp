/*
 * Wires a list of chosen cheques and a cheque reader into the write-off dialog by filling its
 * callbacks and connecting its buttons. One LigacaoCheques object, a child of the dialog, holds
 * the state for both halves: grid actions and buttons change its list, and the count and
 * settlement callbacks read that same list when they are called. Settlement joins the list, the
 * confirmation data and the window's title rows into one PagamentoComCheques. Scanned packets and
 * hand-typed codes both end in ComDataPacket1Packet. The window must outlive these callbacks,
 * which hold it by reference.
 */
#include "src/payments/LigacaoChequesRecebidos.h"

#include "platform/db/Field.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/LeitorCheque.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/RotinasControles.h"
#include "src/foundation/forms/U_ConfiguraLeitor.h"
#include "src/payments/ChequesSelecionados.h"
#include "src/payments/PagamentoChequesRecebidos.h"
#include "src/payments/U_Pagamento_Titulo_Novo.h"
#include "src/payments/U_Pagamento_Titulo_Novo_Baixa.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QToolButton>

#include <map>

using namespace platform::ui;

namespace korva::pagamento {

namespace {

// What the dialog owns for the received cheques: lives and dies with it.
class LigacaoCheques : public QObject {
public:
    explicit LigacaoCheques(QObject* dono) : QObject(dono) {}
    ChequesSelecionados lista;
    korva::LeitorCheque leitor;
};

// Gives 0 both for a column the query does not have and for a null one.
qint64 Inteiro(const platform::db::DataSet& q, const char* campo)
{
    const auto* f = q.FindField(QLatin1String(campo));
    return !f || f->IsNull() ? 0 : f->AsLargeInt();
}

// Gathers the settlement from the confirmation data, the cheque list and the window's title rows.
// If that query is closed or empty, the dates map stays empty and codigoTipoBaixa keeps its
// default.
PagamentoComCheques Pagamento(TF_Pagamento_Titulo_Novo& janela, const ChequesSelecionados& lista,
                              const DadosConfirmacaoBaixa& dados)
{
    PagamentoComCheques p;
    p.idTransacaoPagamento = dados.cabecalho.idTransacaoPagamento;
    p.empresa = dados.empresaQEmpresa;
    p.empresaLocal = dados.empresaQLocal;
    p.cheques = lista.Chaves();
    p.totalValor = lista.TotalValor();
    p.dataBase = korva::RetornaDataServidor().date();
    // The title rows' own dates, and the kind of the row the list stands on.
    auto& t = janela.Q_Pagamento_Titulo;
    std::map<qint64, QDateTime> datas;
    if (t.Active() && !t.IsEmpty()) {
        const auto* tipo = t.FindField(QStringLiteral("CODIGO_TIPO_BAIXA"));
        if (tipo && !tipo->IsNull())
            p.codigoTipoBaixa = tipo->AsLargeInt();
        // The walk moves the cursor of the window's own query, so the position is kept here and
        // restored afterwards. The kind is read above, before the walk leaves the current row.
        const auto marca = t.GetBookmark();
        for (t.First(); !t.Eof(); t.Next()) {
            const auto* data = t.FindField(QStringLiteral("DATA"));
            // A null date is stored as an invalid QDateTime, which the loop below treats like a
            // missing row. If a title appears twice, the later row's date wins.
            datas[Inteiro(t, "ID_TRANSACAO_TITULO_PAGAR")] = data && !data->IsNull() ? data->AsDateTime() : QDateTime();
        }
        t.GotoBookmark(marca);
    }
    for (const TituloConfirmacao& titulo : dados.titulos) {
        // With row 10 dated day 5, row 11 undated and the header on day 8, title 10 is paid on day
        // 5, and titles 11 and 12 (no row) on day 8.
        const auto achada = datas.find(titulo.idTransacaoTituloPagar);
        // A row without its own date is paid on the header's write-off date.
        const QDateTime data = achada != datas.end() && achada->second.isValid() ? achada->second : dados.cabecalho.dataBaixa;
        p.titulos.push_back({titulo, data});
    }
    return p;
}

void LigaLista(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela, LigacaoCheques& l)
{
    const qint64 empresa = janela.Q_Empresa.Active() && !janela.Q_Empresa.IsEmpty() ? Inteiro(janela.Q_Empresa, "CODIGO_EMPRESA") : 0;
    l.lista.DefineEmpresas(empresa, janela.EmpresaLocal());
    // Controls are looked up by object name; one that is not found is skipped and the rest is
    // still wired.
    if (auto* grade = dialogo.findChild<DBGrid*>(QStringLiteral("Grid_Cheques"))) {
        l.lista.MostraEm(*grade);
        auto* adiciona = new QAction(QStringLiteral("&Adcionar"), grade);
        adiciona->setShortcut(QKeySequence(Qt::Key_Return));
        // Return and Ctrl+Delete act only while the grid itself has the focus; the default
        // window-wide context would let them fire from the dialog's other controls.
        adiciona->setShortcutContext(Qt::WidgetShortcut);
        auto* exclui = new QAction(QStringLiteral("&Exclui"), grade);
        exclui->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        exclui->setShortcutContext(Qt::WidgetShortcut);
        grade->addAction(adiciona);
        grade->addAction(exclui);
        grade->setContextMenuPolicy(Qt::ActionsContextMenu);
        On(adiciona, &QAction::triggered, [&dialogo, &l] { l.lista.Adiciona(&dialogo); });
        On(exclui, &QAction::triggered, [&l] { l.lista.Exclui(); });
        On(grade, &QAbstractItemView::doubleClicked, [&dialogo, &l] { l.lista.Adiciona(&dialogo); });
    }
    if (auto* b = dialogo.findChild<QToolButton*>(QStringLiteral("btn_AdicionaCheque")))
        On(b, &QToolButton::clicked, [&dialogo, &l] { l.lista.Adiciona(&dialogo); });
    if (auto* b = dialogo.findChild<QToolButton*>(QStringLiteral("btn_ExcluiCheque")))
        On(b, &QToolButton::clicked, [&l] { l.lista.Exclui(); });
    if (dialogo.Tipo() == QLatin1String("T"))
        l.lista.Reabre();

    dialogo.ChequesSelecionados = [&l](TF_Pagamento_Titulo_Novo_Baixa&) {
        return ChequesRecebidosSelecionados{l.lista.Quantidade(), l.lista.TotalValor()};
    };
    // The payment is built when the callback runs, so it carries the cheques and title dates of
    // that moment.
    dialogo.LiquidaChequesRecebidos = [&janela, &l](TF_Pagamento_Titulo_Novo_Baixa& d, DadosConfirmacaoBaixa& dados) {
        try {
            LiquidaComChequesRecebidos(Pagamento(janela, l.lista, dados));
        } catch (...) {
            // The confirmation shows the failure; the receipt being typed is
            // dropped, the titles go back to the first and the header is
            // edited again.
            auto& comprovante = d.Q_ComprovanteRetencao;
            if (comprovante.State() == platform::db::DataSetState::Edit ||
                comprovante.State() == platform::db::DataSetState::Insert)
                comprovante.Cancel();
            auto& titulos = janela.Q_Pagamento_Titulo;
            if (titulos.Active() && !titulos.IsEmpty())
                titulos.First();
            auto& cabecalho = janela.Q_TransacaoPag;
            // Edit is called only from Browse, so a header already being edited or inserted is
            // left as it is.
            if (cabecalho.Active() && cabecalho.State() == platform::db::DataSetState::Browse)
                cabecalho.Edit();
            throw;
        }
    };
}

void LigaLeitor(TF_Pagamento_Titulo_Novo_Baixa& dialogo, LigacaoCheques& l)
{
    dialogo.ConfiguraLeitor = [&l](TF_Pagamento_Titulo_Novo_Baixa&) {
        try {
            l.leitor.Configura(korva::RetornaEmpresa(), korva::RetornaNomeMaquina());
        } catch (const std::exception&) {
            MessageDlg(korva::MensagemFalhaLeitorCheque(), mtError, {mbOK});
        }
    };
    QObject::connect(&l.leitor, &korva::LeitorCheque::Pacote, &l, [&dialogo](const QString& texto) {
        // Only while the write-off dialog is the window in front.
        QWidget* frente = QApplication::activeModalWidget();
        // A packet is dropped while another modal window, such as the reader's settings, is in
        // front. Having no active modal widget does not block it as long as the dialog is showing
        // modally.
        if (!dialogo.IsShowingModal() || (frente && frente != &dialogo))
            return;
        RunGuarded(&dialogo, [&] { dialogo.ComDataPacket1Packet(texto); });
    });
    QObject::connect(&l.leitor, &korva::LeitorCheque::Conexao, &l, [&dialogo](bool conectado) {
        dialogo.ComLed1->setToolTip(conectado ? QStringLiteral("Leitor Ativado") : QStringLiteral("Leitor Desativado"));
    });
    On(dialogo.B_Porta, &QToolButton::clicked, [&dialogo, &l] {
        try {
            // The reader is closed before its settings open, so AjustaPorta works on a closed
            // port. It is opened again whether the settings were confirmed or cancelled.
            if (l.leitor.Conectado())
                l.leitor.Fecha();
            TF_ConfiguraLeitor configuracao(&dialogo);
            configuracao.Prepara(l.leitor.Porta());
            if (configuracao.ShowModal() == mrOk)
                korva::AjustaPorta(l.leitor.Porta(), configuracao.ParametroEscolhido());
            if (!l.leitor.Conectado())
                l.leitor.Abre();
        } catch (...) {
        }
    });
    On(dialogo.b_CodBarManual, &QToolButton::clicked, [&dialogo] {
        QString codigo;
        if (!InputQuery(QStringLiteral("Código de Barras - Manual"), QStringLiteral("Código de Barras"), codigo))
            return;
        if (!codigo.trimmed().isEmpty())
            dialogo.ComDataPacket1Packet(codigo);
    });
    // The handler already on the dialog is copied and called first from the new one; plain
    // assignment would lose it.
    auto fechamento = dialogo.OnClose;
    dialogo.OnClose = [fechamento, &l](CloseAction& acao) {
        if (fechamento)
            fechamento(acao);
        l.leitor.Fecha();
    };
}

}  // namespace

void LigaChequesRecebidos(TF_Pagamento_Titulo_Novo_Baixa& dialogo, TF_Pagamento_Titulo_Novo& janela)
{
    auto* l = new LigacaoCheques(&dialogo);
    LigaLista(dialogo, janela, *l);
    LigaLeitor(dialogo, *l);
}

}  // namespace korva::pagamento
