// The import window's category groups: occurrence bulletins, cattle purchase
// orders and the expense contract with its parcel.
#include "src/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "platform/ui/data/DBGrid.h"
#include "src/foundation/core/Formatacao.h"
#include "src/foundation/core/Numeros.h"
#include "src/foundation/forms/TeclaF3.h"
#include "src/xml_import/GruposCategoriaImportacao.h"
#include "src/xml_import/RegistroNotaImportada.h"

#include "ui_U_Nota_Entrada_DE_PARA_Produtos.h"

using namespace korva::xml;
namespace ui = platform::ui;

namespace {

// A warning, then the handler stops without a further message.
[[noreturn]] void AvisaEInterrompe(const QString& texto)
{
    // Callers read an optional right after the branch that calls this, as btnAdicionaBOClick does
    // with cliente and linha. They depend on the throw: if this ever returned, they would read an
    // empty optional.
    ui::MessageDlg(texto, ui::mtWarning, ui::mbOK);
    throw platform::EAbort();
}

// Zero or less is what the callers take as "no contract", so an empty box needs no test of its
// own.
qint64 NumeroDoTexto(const QLineEdit* edit)
{
    return static_cast<qint64>(korva::TextoParaValor(edit->text().trimmed(), 0));
}

// Skips a control that is disabled or not on screen. Qt would otherwise remember the request on a
// hidden widget and give it the focus when it is shown.
void Foca(QWidget* controle)
{
    if (controle->isEnabled() && controle->isVisible())
        controle->setFocus();
}

// Hangs a handler on the control losing focus. Changing the text from code does not trigger it, so
// code that fills an edit has to call the exit method itself.
template <class Handler>
void AoSair(QWidget* controle, Handler handler)
{
    // The exit handlers may throw to stop themselves, and Qt does not support exceptions leaving
    // an event handler, hence the guard around the call.
    ui::OnEvent(controle, QEvent::FocusOut, [handler](QEvent&) {
        ui::RunGuarded(nullptr, handler);
        return false;
    });
}

}  // namespace

// The members are filled from ui_ first, since the connections below and the other handlers use
// them and not ui_. Call it once, after the form's widgets exist; a second call would connect each
// click twice.
void TF_Nota_Entrada_DE_PARA_Produtos::LigaGruposCategoria()
{
    edtContrato = ui_->edtContrato;
    txtContrato = ui_->txtContrato;
    edtParcela = ui_->edtParcela;
    txtValor = ui_->txtValor;
    edtDataVencimento = ui_->edtDataVencimento;
    btnContrato = ui_->btnContrato;
    btnParcela = ui_->btnParcela;
    btnAdicionaBO = ui_->btnAdicionaBO;
    btnExcluiBO = ui_->btnExcluiBO;
    btnAdicionaOcAnimais = ui_->btnAdicionaOcAnimais;
    btnExcluiOcAnimais = ui_->btnExcluiOcAnimais;

    // Takes a pointer to a method without arguments, so each button is tied to its handler with
    // the same guard around it.
    auto liga = [this](QToolButton* botao, void (TF_Nota_Entrada_DE_PARA_Produtos::*handler)()) {
        connect(botao, &QToolButton::clicked, this, [this, handler] { ui::RunGuarded(this, [&] { (this->*handler)(); }); });
    };
    liga(btnAdicionaBO, &TF_Nota_Entrada_DE_PARA_Produtos::btnAdicionaBOClick);
    liga(btnExcluiBO, &TF_Nota_Entrada_DE_PARA_Produtos::btnExcluiBOClick);
    liga(btnAdicionaOcAnimais, &TF_Nota_Entrada_DE_PARA_Produtos::btnAdicionaOcAnimaisClick);
    liga(btnExcluiOcAnimais, &TF_Nota_Entrada_DE_PARA_Produtos::btnExcluiOcAnimaisClick);
    liga(btnContrato, &TF_Nota_Entrada_DE_PARA_Produtos::btnContratoClick);
    liga(btnParcela, &TF_Nota_Entrada_DE_PARA_Produtos::btnParcelaClick);
    korva::LigaF3(edtContrato, btnContrato);
    korva::LigaF3(edtParcela, btnParcela);
    AoSair(edtContrato, [this] { edtContratoExit(); });
    AoSair(edtParcela, [this] { edtParcelaExit(); });
    AoSair(edtDataVencimento, [this] { edtDataVencimentoExit(); });
}

namespace {
// These lookups search from the start of the typed text.
const QString kIniciado = QStringLiteral("Iniciado");
}  // namespace

// Empties the contract, its parcel and NumeroTitulo together, so that the title number of a former
// contract does not stay behind the blank boxes. The exit handlers wait for a focus change and do
// not run from this.
void TF_Nota_Entrada_DE_PARA_Produtos::LimpaContrato()
{
    edtContrato->clear();
    txtContrato->clear();
    edtParcela->clear();
    txtValor->clear();
    edtDataVencimento->clear();
    NumeroTitulo.clear();
}

// Goes from the supplier's entity to its customer record, from there to that customer's bulletins,
// and turns the first item of the chosen bulletin into one row of RxMemoryBO.
void TF_Nota_Entrada_DE_PARA_Produtos::btnAdicionaBOClick()
{
    const auto cliente = ClienteDaEntidade(imp_.carga.fornecedor.idEntidade);
    if (!cliente) {
        // Cleared before the warning, which does not return; otherwise the customer of an earlier
        // use would remain.
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        AvisaEInterrompe(QStringLiteral("Cliente não encontrado! "));
    }
    // Kept from here on even if the user leaves the search without choosing.
    ClienteBOCodigo = cliente->codigo;
    ClienteBOCnpj = cliente->cnpj;
    const QString escolhido = AbrePesquisa(ConsultaBoletinsCliente(*cliente, imp_.codigoEmpresa), 1, true, kIniciado);
    if (escolhido.isEmpty())
        return;
    const auto linha = PrimeiroItemBoletim(escolhido.toLongLong());
    if (!linha)
        AvisaEInterrompe(
            QStringLiteral("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
    RxMemoryBO.Append();
    RxMemoryBO.FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->SetAsInteger(linha->id);
    RxMemoryBO.FieldByName("DATA")->SetAsDateTime(linha->data);
    // An absent order number is left unset instead of being written as 0, and the invoice number
    // below is treated the same way.
    if (linha->sequencialPedido)
        RxMemoryBO.FieldByName("SEQUENCIAL_PEDIDO")->SetAsInteger(*linha->sequencialPedido);
    RxMemoryBO.FieldByName("DESC_RECEPCAO_FISICA")->SetAsString(linha->recepcaoFisica);
    if (linha->notaFiscal)
        RxMemoryBO.FieldByName("NF")->SetAsInteger(*linha->notaFiscal);
    RxMemoryBO.FieldByName("TIPO_DEVOLUCAO")->SetAsString(linha->tipoDevolucao);
    RxMemoryBO.Post();
}

namespace {

// Deletes the row the table's cursor is on, and only on a Yes; closing the question any other way
// keeps it.
void ExcluiLinha(platform::db::MemTable& tabela)
{
    if (ui::MessageDlg(QStringLiteral("Confirma exclusão do registro selecionado?"), ui::mtConfirmation, ui::mbYesNo)
        == ui::mrYes)
        tabela.Delete();
}

}  // namespace

void TF_Nota_Entrada_DE_PARA_Produtos::btnExcluiBOClick() { ExcluiLinha(RxMemoryBO); }

void TF_Nota_Entrada_DE_PARA_Produtos::btnExcluiOcAnimaisClick() { ExcluiLinha(RxMemoryOcAnimais); }

// The search gives only a key, so the order is read again for the columns of the row.
void TF_Nota_Entrada_DE_PARA_Produtos::btnAdicionaOcAnimaisClick()
{
    Foca(ui_->cxGridOcAnimais);
    const QString escolhida = AbrePesquisa(ConsultaOrdensCompraGado(), 1, true, kIniciado);
    if (escolhida.isEmpty())
        return;
    const auto ordem = LeOrdemCompraGado(escolhida.toLongLong());
    // An order that cannot be read adds nothing and shows no message, unlike a bulletin without
    // items.
    if (!ordem)
        return;
    RxMemoryOcAnimais.Append();
    RxMemoryOcAnimais.FieldByName("ID_ORDEM_COMPRA_GADO")->SetAsInteger(ordem->id);
    RxMemoryOcAnimais.FieldByName("PECUARISTA")->SetAsString(ordem->pecuarista);
    RxMemoryOcAnimais.FieldByName("PROPRIEDADE")->SetAsString(ordem->propriedade);
    RxMemoryOcAnimais.FieldByName("VALOR_TOTAL")->SetAsDecimal(ordem->valorTotal);
    RxMemoryOcAnimais.Post();
}

// The search lists the contracts of one supplier, so without a supplier code there is nothing to
// list and the contract boxes are emptied before the warning.
void TF_Nota_Entrada_DE_PARA_Produtos::btnContratoClick()
{
    Foca(edtContrato);
    if (imp_.codigoFornecedor <= 0) {
        LimpaContrato();
        AvisaEInterrompe(QStringLiteral("É necessário informar o fornecedor!"));
    }
    const QString contrato = AbrePesquisa(ConsultaContratosFornecedor(imp_.codigoFornecedor), 1, true, kIniciado);
    if (contrato.isEmpty())
        return;
    edtContrato->setText(contrato);
    // setText causes no focus change, so the exit work is called directly to fill the description
    // and move on to the parcel.
    edtContratoExit();
}

// Serves both the typed number and the one picked by the button. Leaving the box empty is accepted
// and clears the group without a warning; a number without a supplier is cleared with one.
void TF_Nota_Entrada_DE_PARA_Produtos::edtContratoExit()
{
    const qint64 contrato = NumeroDoTexto(edtContrato);
    if (contrato <= 0) {
        LimpaContrato();
        return;
    }
    if (imp_.codigoFornecedor <= 0) {
        LimpaContrato();
        AvisaEInterrompe(QStringLiteral("É necessário informar o fornecedor!"));
    }
    // When no pending contract is found, the description goes blank but the typed number stays.
    txtContrato->setText(DescricaoContratoPendente(contrato).value_or(QString()));
    // If edtContrato still has the focus, this move fires its focus-out and runs the method once
    // more. The second run sets the same description and finds the focus already on the parcel.
    Foca(edtParcela);
}

// Needs the contract first, because the search lists only that contract's parcels.
void TF_Nota_Entrada_DE_PARA_Produtos::btnParcelaClick()
{
    Foca(edtParcela);
    const qint64 contrato = NumeroDoTexto(edtContrato);
    if (contrato <= 0)
        AvisaEInterrompe(QStringLiteral("É necessário informar o contrato antes de pesquisar a parcela!"));
    const QString sequencial = AbrePesquisa(ConsultaParcelasContrato(contrato), 1, true, kIniciado);
    if (sequencial.isEmpty())
        return;
    // The search returns the parcel's sequential, while edtParcela and LeParcelaContrato work with
    // the title number, so it is converted before it goes into the box.
    NumeroTitulo = NumeroTituloParcela(sequencial.toLongLong());
    edtParcela->setText(NumeroTitulo);
    edtParcelaExit();
}

// Finds the parcel by contract and title number, then fills the due date, the value and
// NumeroTitulo from it.
void TF_Nota_Entrada_DE_PARA_Produtos::edtParcelaExit()
{
    const QString parcela = edtParcela->text().trimmed();
    // An emptied parcel drops the title number and value but leaves the due date as it is, since
    // the user may have typed that by hand.
    if (parcela.isEmpty()) {
        NumeroTitulo.clear();
        txtValor->clear();
        return;
    }
    const qint64 contrato = NumeroDoTexto(edtContrato);
    if (contrato <= 0) {
        NumeroTitulo.clear();
        txtValor->clear();
        AvisaEInterrompe(QStringLiteral("É necessário informar o contrato!"));
    }
    const auto titulo = LeParcelaContrato(contrato, parcela);
    if (!titulo)
        return;
    edtDataVencimento->setText(titulo->vencimento.toString(QStringLiteral("dd/MM/yyyy")));
    NumeroTitulo = titulo->numeroTitulo;
    txtValor->setText(korva::FormatFloat(QStringLiteral(",0.00"), titulo->valor));
    // Without a register the number is kept in the window alone.
    if (auto* registro = RegistroNotasImportadas())
        registro->DefineNumeroTituloContrato(NumeroTitulo);
}

// Applies only to categories with contratoDespesa equal to 1. For example, an entry on 10/05/2024
// with a parcel due on 05/05/2024 is refused.
void TF_Nota_Entrada_DE_PARA_Produtos::edtDataVencimentoExit()
{
    if (imp_.categoria.contratoDespesa != 1)
        return;
    const QDate vencimento = QDate::fromString(edtDataVencimento->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (VencimentoAntesDaEntrada(vencimento, DataEntrada())) {
        // The focus goes back before the warning because AvisaEInterrompe throws, and nothing
        // after it would run.
        edtDataVencimento->setFocus();
        AvisaEInterrompe(QStringLiteral("Atenção! A data de entrada da nota não pode ser maior que a data de "
                                        "vencimento da parcela do título do contrato!"));
    }
}
