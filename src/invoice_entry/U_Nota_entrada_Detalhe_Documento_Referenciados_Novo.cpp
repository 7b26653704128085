/*
 * Fills one related-document row of an incoming invoice from what is typed or searched on the tab
 * for its kind. The edits remember their text on entry and compare it on exit; a change looks the
 * document up and writes the answer into the row's fields, which the bound edits then show. Search
 * buttons put the chosen value into the field and mostly run that same exit handler, passing the
 * choice on in result. Vincula has to run before the dialog is shown, because FormShow and the
 * lookups read the invoice header through cabecalho_. Saving goes through GravaLinha, for both
 * buttons.
 */
#include "src/invoice_entry/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBEdit.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/invoice/VinculosNotaEntrada.h"
#include "src/records/tabela/ComandoRegistro.h"
#include "src/foundation/data/RotinasBanco.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"
#include "src/foundation/forms/MolduraToolBar.h"
#include "src/foundation/data/ConsultaSql.h"
#include "src/invoice_entry/TeclaF3.h"

#include "ui_U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QTabWidget>
#include <QToolButton>

using namespace platform::ui;
using korva::nota_entrada::AbaDocumento;
namespace busca = korva::nota_entrada::busca_documento;

namespace {

// Text made of blanks counts as empty, but zero counts as filled: "  " gives false and 0 gives
// true. Handlers for which a zero code means nothing therefore test for "0" themselves.
bool Preenchido(const QVariant& v) { return v.isValid() && !v.isNull() && !v.toString().trimmed().isEmpty(); }

}  // namespace

TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo(QObject* owner)
    : TF_DetailGrid5(owner), ui_(std::make_unique<Ui::TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo>())
{
    SetName(QStringLiteral("F_Nota_entrada_Detalhe_Documento_Referenciados_Novo"));
    SetCaption(QStringLiteral("Detalhes Documentos Relacionados"));
    // The controls have to exist before the lines below copy their pointers out of ui_.
    MontaCorpo(*this, *ui_);
    pc_Notas = ui_->pc_Notas;
    ts_nota_entrada = ui_->ts_nota_entrada;
    ts_nota_saida = ui_->ts_nota_saida;
    TabNFP = ui_->TabNFP;
    TabNP = ui_->TabNP;
    TabCTe = ui_->TabCTe;
    DBLookupComboBox1 = ui_->DBLookupComboBox1;
    edt_fornecedor_cliente_ne = ui_->edt_fornecedor_cliente_ne;
    edt_numero_nota_ne = ui_->edt_numero_nota_ne;
    DBEditValorRateio = ui_->DBEditValorRateio;
    edt_romaneio_ns = ui_->edt_romaneio_ns;
    edt_numero_nota_ns = ui_->edt_numero_nota_ns;
    edtforn = ui_->edtforn;
    EDTnfp = ui_->EDTnfp;
    edtRecebimento = ui_->edtRecebimento;
    DBEdit10ChaveAcesso = ui_->DBEdit10ChaveAcesso;
    DBEdit2 = ui_->DBEdit2;
    DBEdit3 = ui_->DBEdit3;
    edt_data_emissao_np = ui_->edt_data_emissao_np;
    edtNumeroCTe = ui_->edtNumeroCTe;

    // The model code travels as item data. FormShow finds the entry of a row by that code and
    // AplicaModelo reads it back, so the descriptions can change freely while the codes cannot.
    for (const auto& modelo : korva::nota_entrada::kModelosDocumentoProdutor)
        DBLookupComboBox1->addItem(QString::fromUtf8(modelo.descricao), modelo.codigo);
    DBLookupComboBox1->setCurrentIndex(-1);
    // Qt emits activated for a user's choice and not for setCurrentIndex, so FormShow can select
    // the row's model without AplicaModelo rewriting the kind or clearing the access key.
    On(DBLookupComboBox1, &QComboBox::activated, [this](int) { AplicaModelo(); });
    // Leaving the model applies it too (its own list taking the focus is no leaving).
    OnEvent(DBLookupComboBox1, QEvent::FocusOut, [this](QEvent& e) {
        // AplicaModelo writes fields without testing the table, so the focus is acted on only
        // while a row is being inserted or edited. Without a table the state counts as inactive.
        const auto estado = MainTable ? MainTable->State() : platform::db::DataSetState::Inactive;
        if (static_cast<QFocusEvent&>(e).reason() != Qt::PopupFocusReason
            && (estado == platform::db::DataSetState::Insert || estado == platform::db::DataSetState::Edit))
            AplicaModelo();
        return false;
    });

    // Emptying result on entry drops the choice of an earlier search, which another edit may have
    // left there.
    edt_fornecedor_cliente_ne->OnEnter = [this] {
        cgc_anterior = edt_fornecedor_cliente_ne->text();
        result = QVariant();
    };
    edt_fornecedor_cliente_ne->OnExit = [this] { SaiDoCNPJEntrada(); };
    // SaiDoNumeroEntrada takes a filled result as the note already found and skips its own lookup,
    // so a leftover from another search has to go before typing starts.
    edt_numero_nota_ne->OnEnter = [this] {
        result = QVariant();
        seq_anterior = edt_numero_nota_ne->text();
    };
    edt_numero_nota_ne->OnExit = [this] { SaiDoNumeroEntrada(); };
    edt_romaneio_ns->OnEnter = [this] { rom_anterior = edt_romaneio_ns->text(); };
    edt_romaneio_ns->OnExit = [this] { SaiDoRomaneio(); };
    // The entry and exit note edits share seq_anterior. Each one overwrites it on entry, so its
    // value belongs to the number edit entered last.
    edt_numero_nota_ns->OnEnter = [this] { seq_anterior = edt_numero_nota_ns->text(); };
    edt_numero_nota_ns->OnExit = [this] { SaiDoNumeroSaida(); };
    edtforn->OnExit = [this] { SaiDoFornecedorGado(); };
    EDTnfp->OnExit = [this] { SaiDaNotaProdutor(); };
    edtNumeroCTe->OnEnter = [this] { cte_anterior = edtNumeroCTe->text(); };
    edtNumeroCTe->OnExit = [this] { SaiDoCTe(); };
    // The old value comes from the field and not from the edit's text, because SaiDoPecuarista
    // compares it with the field as well.
    DBEdit2->OnEnter = [this] { vPecuaristaOld = Campo("CODIGO_ENTIDADE")->Value(); };
    DBEdit2->OnExit = [this] { SaiDoPecuarista(); };
    DBEdit3->OnExit = [this] { SaiDaPropriedade(); };
    edtRecebimento->OnExit = [this] { SaiDoRecebimento(); };
    LigaPesquisas();
    // A tab changed by the user empties the row, since the tabs write to the same columns. While
    // FormShow arranges the tabs the same signal fires, and montando_ keeps it from erasing the
    // row being opened.
    On(pc_Notas, &QTabWidget::currentChanged, [this](int) {
        if (!montando_)
            limparCampos();
    });
}

// Defined here and not in the header because unique_ptr needs the complete Ui class to delete it,
// and the header only forward-declares that class.
TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::~TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo() = default;

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::LigaPesquisas()
{
    // Reads the header at click time. This method runs in the constructor, when cabecalho_ is
    // still null, so the value must not be fetched here. The other lambdas hold a copy of this
    // one, which keeps it usable after the method returns.
    auto nota = [this] { return cabecalho_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value(); };
    struct Ligacao {
        DBEdit* campo;
        QToolButton* botao;
        std::function<void()> pesquisa;
    };
    // Each search is built inside its lambda, at the click, so its filters follow the row as it
    // stands then. The romaneio entry passes an empty follow-up: its check waits until the edit is
    // left.
    const Ligacao ligacoes[] = {
        {edt_fornecedor_cliente_ne, ui_->b_fornecedor_cliente_ne,
         [this] { b_pesquisaClick(edt_fornecedor_cliente_ne, busca::PesquisaClienteFornecedor(), [this] { SaiDoCNPJEntrada(); }); }},
        {edt_numero_nota_ne, ui_->b_numero_nota_ne,
         [this, nota] {
             b_pesquisaClick(edt_numero_nota_ne, busca::PesquisaNotaEntrada(Campo("CODIGO_FORNECEDOR")->AsString(), nota()),
                             [this] { SaiDoNumeroEntrada(); });
         }},
        {edt_romaneio_ns, ui_->b_romaneio_ns,
         [this] { b_pesquisaClick(edt_romaneio_ns, busca::PesquisaRomaneio(busca::Parceiro(*cabecalho_)), [] {}); }},
        {edt_numero_nota_ns, ui_->b_numero_nota_ns,
         [this, nota] {
             // The row's romaneio wins, and the edit's text stands in while the field is still
             // null, as when a number has been typed but not yet stored.
             const QString romaneio = Campo("SEQUENCIAL_ROMANEIO")->IsNull() ? edt_romaneio_ns->text()
                                                                             : Campo("SEQUENCIAL_ROMANEIO")->AsString();
             // The true argument tells the handler that result holds the key of the chosen note
             // and not a number someone typed.
             b_pesquisaClick(edt_numero_nota_ns, busca::PesquisaNotaSaida(romaneio, busca::Parceiro(*cabecalho_), nota()),
                             [this] { SaiDoNumeroSaida(true); });
         }},
        {edtforn, ui_->B_FORN, [this] { b_pesquisaClick(edtforn, busca::PesquisaFornecedorGado(), [this] { SaiDoFornecedorGado(); }); }},
        {EDTnfp, ui_->BT_NFP,
         [this, nota] {
             b_pesquisaClick(EDTnfp,
                             busca::PesquisaNotaProdutor(Campo("CODIGO_FORNECEDOR")->AsString(),
                                                         Campo("ID_RECEBIMENTO_GADO")->AsString(), nota()),
                             [this] { SaiDaNotaProdutor(); });
         }},
        {edtRecebimento, ui_->b_recebimento,
         [this] {
             // The search is filtered by the producer note already in the row, just as the
             // producer note search is filtered by the receipt, so whichever is entered first
             // narrows the other.
             b_pesquisaClick(edtRecebimento, busca::PesquisaRecebimento(Campo("ID_NOTA_FISCAL_PRODUTOR")->AsString()),
                             [this] { SaiDoRecebimento(); });
         }},
        {DBEdit2, ui_->SpeedButton3, [this] { b_pesquisaClick(DBEdit2, busca::PesquisaPecuarista(), [this] { SaiDoPecuarista(); }); }},
        {DBEdit3, ui_->SpeedButton12,
         [this] {
             b_pesquisaClick(DBEdit3, busca::PesquisaPropriedade(Campo("NP_ID_ENTIDADE")->Value()),
                             [this] { SaiDaPropriedade(); });
         }},
        {edtNumeroCTe, ui_->spbBuscaCTe,
         [this] { b_pesquisaClick(edtNumeroCTe, busca::PesquisaCTe(*cabecalho_), [this] { SaiDoCTe(); }); }},
    };
    for (const auto& [campo, botao, pesquisa] : ligacoes) {
        On(botao, &QToolButton::clicked, pesquisa);
        korva::nota_entrada::LigaF3(campo, botao);
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::b_pesquisaClick(DBEdit* Edit, const busca::Pesquisa& Pesquisa,
                                                                          const std::function<void()>& AoSair)
{
    // The caller's Pesquisa carries the statement, its parameters and the result column, so what
    // ends up in the field is that column's value, which can be a key instead of the number shown
    // to the user.
    const QVariant escolhido = F_PesquisaGlobal2->Open(Pesquisa.sql, Pesquisa.parametros, Pesquisa.colunaResultado,
                                                       Pesquisa.colunaPesquisa, Pesquisa.operador, pgWordSearch);
    result = Preenchido(escolhido) ? escolhido : QVariant();
    // With no choice the method ends before AoSair, so the columns that the exit handler would
    // fill are not touched here.
    if (!Preenchido(result)) {
        Edit->Field()->Clear();
        return;
    }
    // The field is set before AoSair because the exit handlers read the value back from the edit
    // or from the field.
    Edit->Field()->SetValue(result);
    AoSair();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Vincula(platform::db::DataSource& ds_DocumentosRelacionados,
                                                                  platform::db::DataSet& Cabecalho)
{
    // Only the address is kept. The header data set belongs to the caller and must outlive its use
    // by this dialog.
    cabecalho_ = &Cabecalho;
    // Several edits share one column: SERIE is bound five times and CHAVE_ACESSO four. A value
    // written for one tab therefore shows on the others too, which is why a tab change clears the
    // row. Go by the column and not by the control's name: txt_numero_documento_ns shows
    // CLIENTE_FORNECEDOR.
    const std::pair<DBEdit*, const char*> campos[] = {
        {ui_->edt_fornecedor_cliente_ne, "CODIGO_FORNECEDOR"}, {ui_->txt_cliente_fornecedor_ne, "CLIENTE_FORNECEDOR"},
        {ui_->edt_numero_nota_ne, "NUMERO_DOCUMENTO"},         {ui_->edt_especie_ne, "ESPECIE"},
        {ui_->edt_serie_ne, "SERIE"},                          {ui_->edt_chave_ne, "CHAVE_ACESSO"},
        {ui_->txt_data_entrada_ne, "DATA_ENTRADA"},            {ui_->DBEditValorRateio, "VALOR_RATEIO"},
        {ui_->edt_romaneio_ns, "SEQUENCIAL_ROMANEIO"},         {ui_->edt_numero_nota_ns, "NUMERO_DOCUMENTO"},
        {ui_->txt_numero_documento_ns, "CLIENTE_FORNECEDOR"},  {ui_->edt_especie_ns, "ESPECIE"},
        {ui_->edt_serie_ns, "SERIE"},                          {ui_->edt_chave_ns, "CHAVE_ACESSO"},
        {ui_->edtforn, "CODIGO_FORNECEDOR"},                   {ui_->txt_descricao_fornecedor, "DESCRICAO_FORNECEDOR"},
        {ui_->EDTnfp, "ID_NOTA_FISCAL_PRODUTOR"},              {ui_->txt_descricao_nota, "DESCRICAO_NOTA"},
        {ui_->edtRecebimento, "ID_RECEBIMENTO_GADO"},          {ui_->edtSerie, "SERIE"},
        {ui_->Editvalor, "VALOR_TOTAL"},                       {ui_->txt_valor_frete, "VALOR_FRETE"},
        {ui_->edt_especie_np, "ESPECIE"},                      {ui_->DBEdit10ChaveAcesso, "CHAVE_ACESSO"},
        {ui_->edt_numero_np, "NUMERO_DOCUMENTO"},              {ui_->edt_serie_np, "SERIE"},
        {ui_->DBEdit2, "CODIGO_ENTIDADE"},                     {ui_->txt_pecuarista, "CLIENTE_FORNECEDOR"},
        {ui_->DBEdit3, "NP_ID_PROPRIEDADE_RURAL"},             {ui_->txt_propriedade, "DESC_PROPRIEDADE_RURAL"},
        {ui_->edt_data_emissao_np, "DATA_EMISSAO"},            {ui_->edtNumeroCTe, "ID_CTE"},
        {ui_->txt_cliente_fornecedor_cte, "CLIENTE_FORNECEDOR"}, {ui_->edt_especie_cte, "ESPECIE"},
        {ui_->edt_serie_cte, "SERIE"},                         {ui_->edt_chave_cte, "CHAVE_ACESSO"},
        {ui_->txt_data_emissao_cte, "DATA_EMISSAO"},
    };
    for (const auto& [edit, campo] : campos) {
        edit->SetDataSource(&ds_DocumentosRelacionados);
        edit->SetDataField(QLatin1String(campo));
    }
    // These edits show what the lookups and AplicaModelo write, such as the partner's name or the
    // series. They are disabled as well as read-only, so the focus passes over them.
    for (DBEdit* somenteLeitura :
         {ui_->txt_cliente_fornecedor_ne, ui_->edt_especie_ne, ui_->edt_serie_ne, ui_->edt_chave_ne, ui_->txt_data_entrada_ne,
          ui_->txt_numero_documento_ns, ui_->edt_especie_ns, ui_->edt_serie_ns, ui_->edt_chave_ns,
          ui_->txt_descricao_fornecedor, ui_->txt_descricao_nota, ui_->edtSerie, ui_->Editvalor, ui_->txt_valor_frete,
          ui_->edt_especie_np, ui_->txt_pecuarista, ui_->txt_propriedade, ui_->txt_cliente_fornecedor_cte,
          ui_->edt_especie_cte, ui_->edt_serie_cte, ui_->edt_chave_cte, ui_->txt_data_emissao_cte}) {
        somenteLeitura->SetReadOnly(true);
        somenteLeitura->setEnabled(false);
    }
    ui_->edt_numero_np->setMaxLength(9);
}

// Callers use the returned pointer without a test, so MainTable must be set and the name must be
// one of its columns.
platform::db::Field* TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Campo(const char* nome) const
{
    return MainTable->FieldByName(QLatin1String(nome));
}

// FormShow knows the codes NE, NS, RG, CT and NP. With any other value the tabs stay as the row's
// state arranged them.
QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::TipoDaNota() const
{
    return cabecalho_->FieldByName(QStringLiteral("TIPO_DOCUMENTOS_RELACIONADOS"))->AsString();
}

// True for a stored row being changed and false while inserting, so FormShow treats every state
// other than Edit as a new row.
bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Editando() const
{
    return MainTable->State() == platform::db::DataSetState::Edit;
}

// Hiding the current tab makes Qt move to another one and emit currentChanged, so a call outside
// the montando_ guard would clear the row.
void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::MostraSo(QWidget* aba)
{
    for (int i = 0; i < pc_Notas->count(); ++i)
        pc_Notas->setTabVisible(i, pc_Notas->widget(i) == aba);
    pc_Notas->setCurrentWidget(aba);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::FormShow()
{
    // Stays true until the last tab is chosen below, so that none of the changes on the way
    // reaches limparCampos.
    montando_ = true;
    fechaAposGravar_ = false;
    result = QVariant();
    // The links found for the previous row are dropped; otherwise a row saved without a lookup of
    // its own could carry them.
    nota_entrada_relacionada = QVariant();
    nota_saida_relacionada = QVariant();
    ui_->txt_empresa->setText(cabecalho_->FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))->AsString());
    for (int i = 0; i < pc_Notas->count(); ++i)
        pc_Notas->setTabVisible(i, false);
    auto habilita = [](std::initializer_list<QWidget*> controles, bool sim) {
        for (QWidget* c : controles)
            c->setEnabled(sim);
    };
    const std::initializer_list<QWidget*> camposEntrada = {edt_fornecedor_cliente_ne, ui_->b_fornecedor_cliente_ne,
                                                           edt_numero_nota_ne, ui_->b_numero_nota_ne};
    const std::initializer_list<QWidget*> camposSaida = {edt_romaneio_ns, ui_->b_romaneio_ns, edt_numero_nota_ns,
                                                         ui_->b_numero_nota_ns};
    // One dialog serves every add and modify of the tab: each show starts from
    // everything enabled, as a dialog just created does, so that what an earlier
    // row locked (an exit note's "&Grava") stays with that row.
    habilita({B_Grava, B_Novo}, true);
    habilita(camposEntrada, true);
    habilita(camposSaida, true);
    if (Editando()) {
        // A link counts when its column is neither null nor "0", so both ways of storing "no link"
        // are treated alike.
        auto liga = [this](const char* nome) {
            const platform::db::Field* f = Campo(nome);
            return !f->IsNull() && f->AsString() != u"0";
        };
        const bool produtor = liga("ID_NOTA_FISCAL_PRODUTOR");
        const bool entrada = liga("NOTA_ENTRADA_RELACIONADA");
        const bool saida = liga("NOTA_SAIDA_RELACIONADA");
        // The tab follows from the single link that is set. With NOTA_ENTRADA_RELACIONADA 57,
        // NOTA_SAIDA_RELACIONADA 0 and a null producer note, only entrada is true: the entry tab
        // opens with its fields and B_Novo locked, while B_Grava stays usable.
        if (produtor && !entrada && !saida) {
            MostraSo(TabNFP);
            habilita({B_Grava, B_Novo}, true);
        } else if (saida && !produtor && !entrada) {
            MostraSo(ts_nota_saida);
            habilita({B_Grava, B_Novo}, false);
            habilita(camposSaida, false);
        } else if (entrada && !produtor && !saida) {
            MostraSo(ts_nota_entrada);
            B_Novo->setEnabled(false);
            habilita(camposEntrada, false);
        } else {
            // Reached with no link at all or with more than one. The invoice's type may still
            // switch the tab further down, but the button states set here remain.
            MostraSo(TabNP);
            habilita({B_Grava, B_Novo}, TipoDaNota() == u"NP");
        }
    } else {
        // A new row offers the three kinds that have a lookup by link. The other two tabs appear
        // only when the invoice's type is NP or CT.
        for (QWidget* aba : {ts_nota_entrada, ts_nota_saida, TabNFP})
            pc_Notas->setTabVisible(pc_Notas->indexOf(aba), true);
        pc_Notas->setCurrentWidget(ts_nota_entrada);
        for (const char* nome : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                                 "SERIE", "CHAVE_ACESSO", "ESPECIE"})
            Campo(nome)->Clear();
    }
    // The type is applied after the row's own links, so a known type has the last word on which
    // tab is visible, for new and edited rows alike.
    const QString tipo = TipoDaNota();
    // The share edit appears only when RATEIO_MANUAL is exactly 1; a stored share is hidden
    // otherwise, not cleared.
    const bool rateioManual = cabecalho_->FieldByName(QStringLiteral("RATEIO_MANUAL"))->AsInteger() == 1;
    DBEditValorRateio->setVisible(rateioManual);
    ui_->lbl_DBEditValorRateio->setVisible(rateioManual);
    if (tipo == u"NE") {
        MostraSo(ts_nota_entrada);
    } else if (tipo == u"NS") {
        MostraSo(ts_nota_saida);
    } else if (tipo == u"RG") {
        MostraSo(TabNFP);
    } else if (tipo == u"CT") {
        MostraSo(TabCTe);
    } else if (tipo == u"NP") {
        MostraSo(TabNP);
        // Starting from zero makes the first real code count as changed, even if a search sets it
        // before the edit was ever entered.
        vPecuaristaOld = 0;
        if (!Editando()) {
            Campo("DATA_EMISSAO")->SetValue(korva::RetornaDataServidor().date());
            // The starting values have to agree with AplicaModelo: code 4 is none of its special
            // cases, so it too would give NFP and a disabled access key.
            Campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(4);
            Campo("ESPECIE")->SetAsString(QStringLiteral("NFP"));
            DBEdit10ChaveAcesso->setEnabled(false);
        } else {
            // Follows the rule of AplicaModelo, where only the NFe kind takes an access key.
            DBEdit10ChaveAcesso->setEnabled(Campo("ESPECIE")->AsString() == u"NFe");
        }
        // A code missing from the list gives -1, which leaves the box blank.
        DBLookupComboBox1->setCurrentIndex(DBLookupComboBox1->findData(Campo("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger()));
    }
    montando_ = false;
    QWidget* atual = pc_Notas->currentWidget();
    // The producer note and CTe tabs have no first field here, so B_NovoClick must test for null.
    // It is set before the base FormShow runs.
    FirstTabField = atual == ts_nota_entrada ? static_cast<QWidget*>(edt_fornecedor_cliente_ne)
                    : atual == ts_nota_saida ? static_cast<QWidget*>(edt_romaneio_ns)
                    : atual == TabNFP        ? static_cast<QWidget*>(edtforn)
                                             : nullptr;
    TF_DetailGrid5::FormShow();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::limparCampos()
{
    // The guard allows for tab changes that arrive before a table is attached or open.
    if (!MainTable || !MainTable->Active())
        return;
    // VALOR_RATEIO is not in the list, so a share already typed survives a change of tab.
    for (const char* nome : {"ID_NOTA_FISCAL_PRODUTOR", "NUMERO_DOCUMENTO", "SEQUENCIAL_ROMANEIO", "CODIGO_FORNECEDOR",
                             "SERIE", "CHAVE_ACESSO", "ESPECIE", "ID_RECEBIMENTO_GADO", "DESCRICAO_FORNECEDOR",
                             "DESCRICAO_NOTA", "VALOR_FRETE", "CLIENTE_FORNECEDOR", "DATA_ENTRADA", "ID_CTE"})
        Campo(nome)->Clear();
    nota_entrada_relacionada = QVariant();
    nota_saida_relacionada = QVariant();
}

bool TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::GravaLinha()
{
    // Cleared before each save, because the rules that run while the row is posted may set it
    // through FechaAposRomaneio. A value left from an earlier save would close the dialog by
    // mistake.
    fechaAposGravar_ = false;
    try {
        Grava();
    } catch (const platform::EAbort&) {
        // An abort without the flag is an ordinary refusal: it goes on to the caller and the
        // dialog stays open with the row. With the flag it means the romaneio's rows are saved and
        // this row is no longer needed.
        if (!fechaAposGravar_)
            throw;
        // The romaneio's rows went back with the save: the dialog has nothing left to save.
        if (MainTable->State() == platform::db::DataSetState::Insert || Editando())
            MainTable->Cancel();
        Close();
        return false;
    }
    return true;
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_NovoClick()
{
    // Moving the focus makes the edit being left run its exit handler. FormShow may have disabled
    // the first field, in which case the focus stays put.
    if (FirstTabField && FirstTabField->isEnabled())
        FirstTabField->setFocus();
    // Runs the exit handlers before saving, so that a value typed just before the click is looked
    // up and checked first.
    ExecutaOnExit();
    if (!GravaLinha())
        return;
    // The save went through and the rules also asked to close, so no further row is started.
    if (fechaAposGravar_) {
        Close();
        return;
    }
    Novo();
    // Shows the dialog afresh for the new row, which resets the links, tabs and starting values.
    if (OnShow)
        OnShow();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::B_GravaClick()
{
    // Read before the save and the close, so the clean-up below works on the invoice that was
    // current when the button was pressed.
    const QVariant nota = cabecalho_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value();
    ExecutaOnExit();
    if (!GravaLinha())
        return;
    Close();
    if (TipoDaNota() != u"NS")
        return;
    platform::db::Transaction transacao(korva::BancoCompartilhado());
    // Runs for NS invoices once the row is saved, in a transaction of its own. An invoice number
    // that cannot be read as an integer becomes 0.
    korva::registros::ApagaDocumentosSemNotaSaida(transacao, korva::registros::InteiroDe(nota).value_or(0));
    transacao.Commit();
}

// --- what the row rules read ---------------------------------------------------------

AbaDocumento TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::AbaAtiva() const
{
    QWidget* atual = pc_Notas->currentWidget();
    if (atual == ts_nota_saida)
        return AbaDocumento::NotaSaida;
    if (atual == TabNFP)
        return AbaDocumento::RecebimentoGado;
    if (atual == TabNP)
        return AbaDocumento::NotaProdutor;
    if (atual == TabCTe)
        return AbaDocumento::CTe;
    return AbaDocumento::NotaEntrada;
}

// The cattle receipt and CTe tabs have no note number, so they give an empty string.
QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::NumeroNota() const
{
    switch (AbaAtiva()) {
    case AbaDocumento::NotaEntrada: return edt_numero_nota_ne->text();
    case AbaDocumento::NotaSaida: return edt_numero_nota_ns->text();
    case AbaDocumento::NotaProdutor: return ui_->edt_numero_np->text();
    default: return {};
    }
}

QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::Romaneio() const { return edt_romaneio_ns->text(); }

QString TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::CTe() const { return edtNumeroCTe->text(); }

// Taken from the row and not from an edit, because two tabs show this column.
QDateTime TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::DataEmissao() const
{
    return Campo("DATA_EMISSAO")->AsDateTime();
}

// --- fields left ---------------------------------------------------------------------

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoCNPJEntrada()
{
    // On this tab CODIGO_FORNECEDOR holds the text that NomePorCGC looks up, whereas
    // SaiDoFornecedorGado treats the same column as a supplier code.
    const QString cgc = edt_fornecedor_cliente_ne->text().trimmed();
    if (cgc == cgc_anterior.trimmed())
        return;
    // The note data belonged to the previous partner, so it goes before the new name is sought. An
    // unknown partner leaves the name empty.
    for (const char* nome : {"CLIENTE_FORNECEDOR", "NUMERO_DOCUMENTO", "SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
        Campo(nome)->Clear();
    if (cgc.isEmpty())
        return;
    const QString nome = busca::NomePorCGC(cgc);
    if (!nome.isEmpty())
        Campo("CLIENTE_FORNECEDOR")->SetAsString(nome);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoNumeroEntrada()
{
    const QString numero = edt_numero_nota_ne->text().trimmed();
    // A search has already put the note's key in result; only a typed number needs the lookup,
    // narrowed by the partner in the row.
    if (!Preenchido(result) && !numero.isEmpty())
        result = busca::BuscaNotaEntrada(numero, Campo("CODIGO_FORNECEDOR")->AsString(),
                                         cabecalho_->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))->Value());
    // An unchanged number keeps the existing link and data. Entering on "100" and leaving on "100
    // " ends here, since both sides are trimmed.
    if (numero == seq_anterior.trimmed())
        return;
    // A number that finds nothing, or an emptied one, removes the link, and the note's columns are
    // cleared below.
    nota_entrada_relacionada = Preenchido(result) ? result : QVariant();
    if (Preenchido(nota_entrada_relacionada)) {
        busca::PreencheNotaEntrada(*MainTable, nota_entrada_relacionada);
        return;
    }
    for (const char* nome : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA"})
        Campo(nome)->Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoRomaneio()
{
    const QString romaneio = edt_romaneio_ns->text().trimmed();
    // Checked on every exit, even when the number has not changed, because whether it is valid
    // also depends on the partner in the header.
    if (!romaneio.isEmpty() && !busca::RomaneioDoParceiro(romaneio, busca::Parceiro(*cabecalho_))) {
        MessageDlg(QStringLiteral("O Romaneio informado não foi transportado pela transportadora informada na nota \n"
                                  "ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"),
                   mtError, {mbOK});
        // The refused number leaves the row before the abort. The focus returns only if the edit
        // is enabled, as FormShow locks it for a stored exit note.
        Campo("SEQUENCIAL_ROMANEIO")->Clear();
        if (edt_romaneio_ns->isEnabled())
            edt_romaneio_ns->setFocus();
        platform::Abort();
    }
    if (romaneio == rom_anterior.trimmed())
        return;
    // The exit note was chosen within the old romaneio, so another romaneio empties it.
    for (const char* nome : {"NUMERO_DOCUMENTO", "CLIENTE_FORNECEDOR", "SERIE", "ESPECIE"})
        Campo(nome)->Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoNumeroSaida(bool DaPesquisa)
{
    const QString numero = edt_numero_nota_ns->text().trimmed();
    // A search skips this test, since its choice must be applied even if the text looks the same.
    if (numero == seq_anterior.trimmed() && !DaPesquisa)
        return;
    // A typed number goes through result too, so that the emptiness test below serves both ways
    // in.
    if (!DaPesquisa)
        result = numero.isEmpty() ? QVariant() : QVariant(numero);
    if (!Preenchido(result)) {
        for (const char* nome : {"SERIE", "ESPECIE", "CLIENTE_FORNECEDOR"})
            Campo(nome)->Clear();
        return;
    }
    const QString romaneio = Campo("SEQUENCIAL_ROMANEIO")->IsNull() ? edt_romaneio_ns->text().trimmed()
                                                                    : Campo("SEQUENCIAL_ROMANEIO")->AsString();
    const QVariant parceiro = busca::Parceiro(*cabecalho_);
    // A search supplies the note's key and typing supplies its number, so each needs its own
    // lookup. Both are limited to the romaneio and the partner.
    const QVariant chave = DaPesquisa ? busca::PreencheNotaSaidaPorChave(*MainTable, result, romaneio, parceiro)
                                      : busca::PreencheNotaSaida(*MainTable, numero, romaneio, parceiro);
    if (Preenchido(chave)) {
        nota_saida_relacionada = chave;
        // The search first put the key into the number field. If key 900 was chosen and the row
        // now reads 123, storing 123 makes the following exit see no change and skip a lookup by
        // number.
        seq_anterior = Campo("NUMERO_DOCUMENTO")->AsString();
    }
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoFornecedorGado()
{
    const QString codigo = edtforn->text().trimmed();
    // Empty and zero both mean all suppliers and are stored as "0", the value the producer note
    // search then receives as its filter.
    if (codigo.isEmpty() || codigo == u"0") {
        Campo("CODIGO_FORNECEDOR")->SetAsString(QStringLiteral("0"));
        Campo("DESCRICAO_FORNECEDOR")->SetAsString(QStringLiteral("<Todos>"));
        return;
    }
    Campo("DESCRICAO_FORNECEDOR")
        ->SetValue(korva::sql::Valor(
            QStringLiteral("SELECT RAZAO_SOCIAL FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = CAST(:CODIGO AS numeric)"),
            {{"CODIGO", codigo}}));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDaNotaProdutor()
{
    const QString nota = EDTnfp->text().trimmed();
    if (nota.isEmpty())
        return;
    // There is no comparison with an old value here, so each exit with a number fills the row
    // again.
    busca::PreencheNotaProdutor(*MainTable, nota);
    ui_->b_recebimento->setEnabled(false);
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoCTe()
{
    const QString cte = edtNumeroCTe->text().trimmed();
    if (cte == cte_anterior.trimmed())
        return;
    if (!cte.isEmpty()) {
        // The header goes along because the CTe lookup, like its search, depends on the invoice.
        busca::PreencheCTe(*MainTable, cte, *cabecalho_);
        return;
    }
    for (const char* nome : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_EMISSAO", "TIPO"})
        Campo(nome)->Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::AplicaModelo()
{
    const QVariant modelo = DBLookupComboBox1->currentData();
    if (modelo.isValid())
        Campo("NP_MODELO_DOCUMENTO_FISCAL")->SetValue(modelo);
    // No model chosen gives 0: the stored model stays as it is, but the kind becomes NFP and the
    // access key is cleared.
    const int codigo = modelo.isValid() ? modelo.toInt() : 0;
    // Code 5 returns early so that a key already typed is kept; the other codes clear and lock it.
    // Code 6 gives NF, 7 gives GTA, and the rest, 4 for example, give NFP.
    if (codigo == 5) {
        DBEdit10ChaveAcesso->setEnabled(true);
        Campo("ESPECIE")->SetAsString(QStringLiteral("NFe"));
        DBEdit10ChaveAcesso->setFocus();
        return;
    }
    Campo("CHAVE_ACESSO")->Clear();
    DBEdit10ChaveAcesso->setEnabled(false);
    Campo("ESPECIE")->SetAsString(codigo == 6 ? QStringLiteral("NF") : codigo == 7 ? QStringLiteral("GTA") : QStringLiteral("NFP"));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoPecuarista()
{
    const QVariant codigo = Campo("CODIGO_ENTIDADE")->Value();
    if (!Preenchido(codigo) || codigo.toString() == u"0") {
        Campo("CLIENTE_FORNECEDOR")->Clear();
        return;
    }
    const busca::Pecuarista pecuarista = busca::LePecuarista(codigo);
    if (pecuarista.nome.isEmpty()) {
        MessageDlg(QStringLiteral("O Código selecionado não é um pecuarista válido! "), mtInformation, {mbOK});
        DBEdit2->setFocus();
        Campo("CLIENTE_FORNECEDOR")->Clear();
        return;
    }
    Campo("CLIENTE_FORNECEDOR")->SetAsString(pecuarista.nome);
    // The typed code and this id are separate values. The property search and SaiDaPropriedade
    // work with the id, so it must be stored before they run.
    Campo("NP_ID_ENTIDADE")->SetValue(pecuarista.idEntidade);
    // A property is proposed only for a new row whose code changed. From 0 to 15 the first
    // property of 15 is filled in; passing through the edit again with 15 keeps whichever property
    // was chosen since.
    if (Editando() || codigo.toString() == vPecuaristaOld.toString())
        return;
    const auto [propriedade, descricao] = busca::PrimeiraPropriedade(pecuarista.idEntidade);
    if (Preenchido(propriedade)) {
        Campo("NP_ID_PROPRIEDADE_RURAL")->SetValue(propriedade);
        Campo("DESC_PROPRIEDADE_RURAL")->SetAsString(descricao);
        return;
    }
    // Without a property the name is cleared as well and the focus returns to the code, so that
    // another one can be entered.
    MessageDlg(QStringLiteral("Não existe Propriedade Rural cadastrada para o Pecuarista! "), mtInformation, {mbOK});
    DBEdit2->setFocus();
    for (const char* nome : {"CLIENTE_FORNECEDOR", "DESC_PROPRIEDADE_RURAL", "NP_ID_PROPRIEDADE_RURAL"})
        Campo(nome)->Clear();
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDaPropriedade()
{
    const QVariant propriedade = Campo("NP_ID_PROPRIEDADE_RURAL")->Value();
    if (!Preenchido(propriedade))
        return;
    // The description is sought by property and entity together, so it relies on the id that
    // SaiDoPecuarista stored.
    Campo("DESC_PROPRIEDADE_RURAL")->SetAsString(busca::DescricaoPropriedade(propriedade, Campo("NP_ID_ENTIDADE")->Value()));
}

void TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo::SaiDoRecebimento()
{
    const QString recebimento = edtRecebimento->text().trimmed();
    if (recebimento.isEmpty())
        return;
    // The freight comes from the receipt. Leaving the edit empty ends above and keeps the amount
    // already in the row.
    Campo("VALOR_FRETE")->SetValue(busca::FreteDoRecebimento(recebimento));
}
