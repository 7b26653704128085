/*
 * Puts the add, change and delete commands on the list of conversion titles and supplies the rules
 * its dataset runs while a row is edited. Button, menu, shortcut and double click end in the same
 * three handlers, which go through Abre to the dialog. Abre first copies the window's context into
 * atual_; the new-row and before-post events fire while the dialog works and rely on what Abre
 * prepared. When the dialog ends, the list's total is read again and conversoesMudaram is emitted.
 */
#include "src/settlement/ValoresDigitados.h"
#include "src/settlement/ConversoesDoTipo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/records/settlement/ConversaoRecebida.h"
#include "src/records/settlement/MoedaLiquidacao.h"
#include "src/settlement/ListaRecebimentos.h"
#include "src/settlement/RegrasConversaoLiquidacao.h"
#include "src/settlement/SQLConversaoLiquidacao.h"
#include "src/settlement/U_Liquidacao_Titulo_Detalhe_Conversao.h"

#include <QAction>
#include <QBoxLayout>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace korva::liquidacao {

using platform::Decimal;
namespace csql = conversao::sql;

namespace {

// The button is created without a parent. The layout gives it one, because the row was inserted
// into the list's layout before the first button is added.
QPushButton* Botao(QBoxLayout& botoes, const QString& texto, const QString& dica, const QString& nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    b->setToolTip(dica);
    botoes.addWidget(b);
    return b;
}

}  // namespace

ConversoesDoTipo::ConversoesDoTipo(ListaRecebimentos& lista, std::function<ContextoConversao()> contexto,
                                   QObject* parent)
    : QObject(parent), lista_(lista), contexto_(std::move(contexto))
{
    auto* linha = new QHBoxLayout;
    auto* botoes = qobject_cast<QBoxLayout*>(lista_.layout());
    // Index 1 places the row just after the first item of the list's layout; with an empty layout
    // min gives 0, which is still a valid position.
    botoes->insertLayout(std::min(1, botoes->count()), linha);
    B_Adiciona = Botao(*linha, QStringLiteral("&Adiciona"), QStringLiteral("Adiciona registros"), QStringLiteral("B_Adiciona_Conversao"));
    B_Modifica = Botao(*linha, QStringLiteral("&Modifica"), QStringLiteral("Modifica o registro corrente"),
                       QStringLiteral("B_Modifica_Conversao"));
    B_Exclui = Botao(*linha, QStringLiteral("&Exclui"), QStringLiteral("Exclui o registro corrente"), QStringLiteral("B_Exclui_Conversao"));
    platform::ui::On(B_Adiciona, &QPushButton::clicked, this, &ConversoesDoTipo::AdicionaClick);
    platform::ui::On(B_Modifica, &QPushButton::clicked, this, &ConversoesDoTipo::ModificaClick);
    platform::ui::On(B_Exclui, &QPushButton::clicked, this, &ConversoesDoTipo::ExcluiClick);

    auto* grade = lista_.Grade();
    auto* menu = new QMenu(grade);
    // Each entry ties a caption and a shortcut to the handler that the matching button also calls,
    // so the menu and the buttons cannot drift apart in behaviour.
    const std::tuple<const char*, QKeySequence, void (ConversoesDoTipo::*)()> itens[] = {
        {"&Adiciona", QKeySequence(Qt::Key_Insert), &ConversoesDoTipo::AdicionaClick},
        {"&Modifica", QKeySequence(Qt::Key_Return), &ConversoesDoTipo::ModificaClick},
        {"&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), &ConversoesDoTipo::ExcluiClick}};
    for (const auto& [texto, atalho, acao] : itens) {
        auto* item = menu->addAction(QString::fromUtf8(texto));
        item->setShortcut(atalho);
        item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        // The action is added to the grid as well as to the menu, since the shortcut has to work
        // while the menu is closed. The shortcut context limits it to the grid and its children,
        // so Enter or Insert pressed elsewhere in the window is not taken.
        grade->addAction(item);
        platform::ui::On(item, &QAction::triggered, this, acao);
    }
    grade->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(grade, &QWidget::customContextMenuRequested, menu,
                     [menu, grade](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
    platform::ui::On(grade, &QAbstractItemView::doubleClicked, [this] {
        if (B_Modifica->isEnabled())
            ModificaClick();
    });

    // With cached updates a posted row stays in memory until the updates are applied through
    // atualizacao_. The dataset keeps a pointer to that member and handlers that capture this, so
    // this object must live as long as the dataset is in use.
    platform::db::Query& q = lista_.Consulta();
    registros::liquidacao::PreparaConversoes(atualizacao_);
    q.UpdateObject = &atualizacao_;
    q.SetCachedUpdates(true);
    q.OnNewRecord = [this](platform::db::DataSet&) { PreencheNovaLinha(); };
    q.BeforePost = [this](platform::db::DataSet&) { ConfereAntesDePostar(); };
    fonte_.SetDataSet(&q);
}

ConversoesDoTipo::~ConversoesDoTipo() = default;

// Common path of the three commands; acao only chooses which dialog method runs. The context is
// copied once at the start, so the row's defaults, the commit step and the final total all work
// from the same values even if the window's state changes meanwhile.
void ConversoesDoTipo::Abre(const std::function<void(TF_Liquidacao_Titulo_Detalhe_Conversao&)>& acao)
{
    atual_ = contexto_();
    std::unique_ptr<TF_Liquidacao_Titulo_Detalhe_Conversao> dialogo(
        platform::ui::CreateForm<TF_Liquidacao_Titulo_Detalhe_Conversao>(fonte_, lista_.window()));
    // The checks read the chart setting before the dialog shows it.
    planoContasUnificado_ = RetornaConfig(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    // Runs at the dialog's commit and reads the key and currency from the list's current row. A
    // deletion has no new title to record, and cancellation mode records none either.
    dialogo->OnCommit = [this](bool exclusao) {
        platform::db::Query& q = lista_.Consulta();
        // The settlement currency of the new title's key.
        if (!exclusao && !atual_.cancelamento)
            registros::GravaMoedasLiquidacao({{q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->AsLargeInt(),
                                               q.FieldByName(QStringLiteral("CODIGO_INDICE"))->AsLargeInt()}});
    };
    // Both ways out refresh the total and emit the signal, so the window also follows the list
    // after a failure. The exception then goes on to the caller.
    try {
        acao(*dialogo);
    } catch (...) {
        lista_.AtualizaTotal(atual_.trocoCheque);
        emit conversoesMudaram();
        throw;
    }
    lista_.AtualizaTotal(atual_.trocoCheque);
    emit conversoesMudaram();
}

void ConversoesDoTipo::AdicionaClick()
{
    // Menu items and shortcuts call the handler directly, without passing through the button, so
    // its state is checked here. A disabled list disables its child buttons too, and that blocks
    // these routes as well.
    if (!B_Adiciona->isEnabled())
        return;
    Abre([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) { d.NovoRegistro(lista_.Consulta()); });
}

void ConversoesDoTipo::ModificaClick()
{
    // Unlike adding, changing needs a current row, so an empty list is ignored without a message;
    // deleting follows the same rule.
    if (!B_Modifica->isEnabled() || lista_.Vazia())
        return;
    Abre([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) { d.AlteraRegistro(lista_.Consulta()); });
}

void ConversoesDoTipo::ExcluiClick()
{
    if (!B_Exclui->isEnabled() || lista_.Vazia())
        return;
    Abre([this](TF_Liquidacao_Titulo_Detalhe_Conversao& d) { d.ExcluiRegistro(lista_.Consulta()); });
}

// Fills the row the dataset has just inserted, before the user sees it. It reads atual_, so it
// depends on Abre having taken the context for this dialog.
void ConversoesDoTipo::PreencheNovaLinha()
{
    platform::db::Query& q = lista_.Consulta();
    auto campo = [&q](const char* nome) { return q.FieldByName(QLatin1String(nome)); };
    // Zero means "none" in the context and is stored as null, so that no row points to a
    // representative or charge species numbered 0.
    auto inteiroOuNulo = [&](const char* nome, qint64 valor) {
        if (valor == 0)
            campo(nome)->Clear();
        else
            campo(nome)->SetAsInteger(valor);
    };
    const ContextoConversao& c = atual_;
    // Read again first because the amount proposed at the end is worked out from ValorTotal.
    lista_.AtualizaTotal(c.trocoCheque);
    campo("ID_TRANSACAO_RECEBIMENTO")->SetAsInteger(RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TRANSACAO_RECEBIMENTO")));
    campo("ID_TRANSACAO_TIPO_BAIXA")->SetAsInteger(c.idTransacaoTipoBaixa);
    // The key of the title receivable the settlement will create; a cancelled
    // insert uses it up.
    const qint64 chave = RetornaSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_RECEBER"));
    // The same sequence value serves as key and as the proposed title number: key 5120 gives the
    // number "5120".
    campo("SEQUENCIAL_TITULO_RECEBER")->SetAsInteger(chave);
    campo("NUMERO_TITULO")->SetAsString(QString::number(chave));
    for (const char* empresa : {"CODIGO_EMPRESA", "CODIGO_EMPRESA_LOCAL", "CODIGO_EMPRESA_ORIGEM"})
        campo(empresa)->SetAsInteger(c.empresaTitulo);
    campo("ORIGEM")->SetAsString(QStringLiteral("D"));
    campo("CODIGO_INDICE")->SetAsInteger(c.indiceTitulo);
    // Without a valid settlement date the issue date is left as it is; otherwise it is the start
    // of that day.
    if (c.dataBaixa.isValid())
        campo("DATA_EMISSAO")->SetAsDateTime(c.dataBaixa.startOfDay());
    if (c.empenhoTitulo.isEmpty())
        campo("CODIGO_EMPENHO")->Clear();
    else
        campo("CODIGO_EMPENHO")->SetAsString(c.empenhoTitulo);
    inteiroOuNulo("CODIGO_REPRESENTANTE", c.representanteTitulo);
    inteiroOuNulo("ID_ESPECIE_COBRANCA", c.especieCobrancaTitulo);
    for (const char* zero : {"MULTA", "MORA_DIARIA", "DESCONTO", "DESPESAS"})
        campo(zero)->SetAsDecimal(Decimal());
    campo("NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
    // The parameters come from the window's company, not from the title's. If the kind has no
    // species configured, or the one configured is not found, both species fields stay untouched
    // and the user has to choose.
    const csql::EspeciesDaEmpresa especies = csql::EspeciesParametrizadas(c.empresaJanela);
    if (const auto sequencial = conversao::EspecieDoTipo(c.tipo, especies.conversao, especies.promissoria))
        if (const auto especie = csql::EspeciePorSequencial(*sequencial)) {
            campo("CODIGO_ESPECIE")->SetAsString(especie->codigo);
            campo("DESCRICAO_ESPECIE_TITULO")->SetAsString(especie->descricao);
        }
    campo("VALOR")->SetAsDecimal(conversao::ValorQueFalta(c.valorTipo, lista_.ValorTotal()));
}

// Runs before each post of the list's dataset. It first brings the species key in line with its
// code, then gathers the facts for the rules and stops the post at a refusal.
void ConversoesDoTipo::ConfereAntesDePostar()
{
    platform::db::Query& q = lista_.Consulta();
    const QString especie = q.FieldByName(QStringLiteral("CODIGO_ESPECIE"))->AsString();
    // The user works with the species code while the row also stores its key, so the key is looked
    // up again at each post. A result of 0 clears the field, so a key from an earlier code does
    // not remain.
    const qint64 sequencial = csql::SequencialDaEspecie(especie);
    if (sequencial == 0)
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->Clear();
    else
        q.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"))->SetAsInteger(sequencial);
    conversao::FatosConversao f;
    f.planoContasUnificado = planoContasUnificado_;
    const QString empenho = q.FieldByName(QStringLiteral("CODIGO_EMPENHO"))->AsString().trimmed();
    const qint64 empresa = q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsLargeInt();
    f.empenhoVazio = empenho.isEmpty();
    // The lookup is skipped for a blank code, which then counts as not being of revenue.
    f.empenhoDeReceita = !f.empenhoVazio && csql::EmpenhoDeReceita(empenho);
    f.ramoAtividade = RetornaRamoAtividade(empresa);
    f.emitente = q.FieldByName(QStringLiteral("CODIGO_CLIENTE_EMITENTE"))->AsLargeInt();
    // The account is looked up only when the chart setting is 1 and a code was given. In the other
    // cases the fact stays false, without a query.
    f.contaContabilValida = f.planoContasUnificado == 1 && !f.empenhoVazio && csql::EmpenhoEmContaValida(empenho, empresa);
    const auto valor = [&](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsDecimal(); };
    const auto data = [&](const char* campo) { return q.FieldByName(QLatin1String(campo))->AsDateTime().date(); };
    // All the checks in the braces are evaluated before PrimeiraRecusa is called, and it returns
    // at most one text, so the user gets a single message for each attempt.
    const auto recusa = PrimeiraRecusa(
        {conversao::RecusaConversao(f), RecusaNegativo(valor("VALOR"), QStringLiteral("do título")),
         RecusaNegativo(valor("MULTA"), QStringLiteral("da multa")),
         RecusaNegativo(valor("MORA_DIARIA"), QStringLiteral("da mora diária")),
         RecusaNegativo(valor("DESCONTO"), QStringLiteral("do desconto")),
         RecusaNegativo(valor("DESPESAS"), QStringLiteral("das despesas")),
         RecusaDatas({data("DATA_EMISSAO"), data("DATA_VENCIMENTO_ORIGINAL"), data("DATA_VENCIMENTO"),
                      data("DATA_DESCONTO")})});
    if (recusa) {
        platform::ui::MessageDlg(*recusa, platform::ui::mtError, {platform::ui::mbOK});
        // The reason has already been shown; Abort leaves the event by exception, which keeps the
        // row from being posted.
        platform::Abort();
    }
}

}  // namespace korva::liquidacao
