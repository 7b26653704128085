/*
 * Builds the designer window in code and edits a layout template held in memory by edicao_. The
 * tree mirrors that model position by position, so the selected item translates directly into band
 * and element indexes. Each edit goes through edicao_, after which the tree is rebuilt; except
 * after a deletion, the edited item is selected again, which refills the property boxes. Nothing
 * is stored until the window closes and the user answers yes.
 */
#include "src/printing/layouts/U_GeradorRelatorios.h"

#include "platform/report/PreviewWindow.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"
#include "platform/ui/EventRouting.h"
#include "src/printing/layouts/ImpressaoLayoutNota.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tmpl = platform::report::tmpl;
using korva::impressao::PipelinesLayout;

namespace {

// Positions must follow the values of tmpl::ElementKind: Descreve indexes this list by kind, and
// the combo's index is cast back to a kind. Reordering one side alone would mislabel elements and
// create wrong ones.
const QStringList kNomesElementos = {QStringLiteral("Texto"), QStringLiteral("Campo"), QStringLiteral("Imagem"),
                                     QStringLiteral("Linha"), QStringLiteral("Caixa")};
// Same rule as above, for tmpl::BandKind.
const QStringList kNomesBandas = {QStringLiteral("Cabeçalho da página"), QStringLiteral("Título"),
                                  QStringLiteral("Cabeçalho das colunas"), QStringLiteral("Detalhe"),
                                  QStringLiteral("Sumário"), QStringLiteral("Rodapé da página")};

// Accepts 0 to 1000 mm in steps of one decimal, so a position typed here cannot be negative and
// finer fractions are rounded.
QDoubleSpinBox* Medida(QWidget* pai)
{
    auto* caixa = new QDoubleSpinBox(pai);
    caixa->setRange(0, 1000);
    caixa->setDecimals(1);
    caixa->setSuffix(QStringLiteral(" mm"));
    return caixa;
}

// Tree label of an element. A Field with its own pipeline reads "Campo: RBpp_ItemNota.X", one
// without it "Campo: X"; images, lines and boxes show only their kind.
QString Descreve(const tmpl::ElementSpec& e)
{
    const QString tipo = kNomesElementos[static_cast<int>(e.kind)];
    if (e.kind == tmpl::ElementKind::Text)
        return tipo + QStringLiteral(": ") + e.text;
    if (e.kind == tmpl::ElementKind::Field)
        return tipo + QStringLiteral(": ") + (e.pipeline.isEmpty() ? QString() : e.pipeline + QLatin1Char('.')) + e.field;
    return tipo;
}

}  // namespace

TF_GeradorRelatorios::TF_GeradorRelatorios(qint64 idLayout, QObject* owner) : Form(owner), edicao_(idLayout)
{
    SetName(QStringLiteral("RB_Designer"));
    SetCaption(QStringLiteral("Gerador de Relatórios"));
    auto* grade = new QGridLayout(this);

    ArvoreModelo = new QTreeWidget(this);
    ArvoreModelo->setHeaderLabels({QStringLiteral("Bandas e elementos")});
    grade->addWidget(ArvoreModelo, 0, 0, 3, 1);

    auto* adicionar = new QHBoxLayout;
    cbTipoBanda = new QComboBox(this);
    cbTipoBanda->addItems(kNomesBandas);
    cbPipeline = new QComboBox(this);
    cbPipeline->addItems(PipelinesLayout());
    auto* btBanda = new QPushButton(QStringLiteral("Nova &Banda"), this);
    cbTipoElemento = new QComboBox(this);
    cbTipoElemento->addItems(kNomesElementos);
    auto* btElemento = new QPushButton(QStringLiteral("Novo &Elemento"), this);
    auto* btExclui = new QPushButton(QStringLiteral("E&xcluir"), this);
    for (QWidget* w : {static_cast<QWidget*>(cbTipoBanda), static_cast<QWidget*>(cbPipeline),
                       static_cast<QWidget*>(btBanda), static_cast<QWidget*>(cbTipoElemento),
                       static_cast<QWidget*>(btElemento), static_cast<QWidget*>(btExclui)})
        adicionar->addWidget(w);
    grade->addLayout(adicionar, 0, 1);

    auto* propriedades = new QFormLayout;
    edEsquerda = Medida(this);
    edTopo = Medida(this);
    edLargura = Medida(this);
    edAltura = Medida(this);
    edTexto = new QLineEdit(this);
    edFormato = new QLineEdit(this);
    propriedades->addRow(QStringLiteral("Esquerda"), edEsquerda);
    propriedades->addRow(QStringLiteral("Topo"), edTopo);
    propriedades->addRow(QStringLiteral("Largura"), edLargura);
    propriedades->addRow(QStringLiteral("Altura"), edAltura);
    propriedades->addRow(QStringLiteral("Texto / Campo"), edTexto);
    propriedades->addRow(QStringLiteral("Formato"), edFormato);
    auto* btAplica = new QPushButton(QStringLiteral("&Aplicar"), this);
    propriedades->addRow(QString(), btAplica);
    auto* setas = new QHBoxLayout;
    // Each arrow carries its (dx, dy) in millimetres; up is negative because the top distance
    // grows downwards.
    const std::pair<QString, std::pair<double, double>> passos[] = {
        {QStringLiteral("←"), {-1, 0}}, {QStringLiteral("→"), {1, 0}},
        {QStringLiteral("↑"), {0, -1}}, {QStringLiteral("↓"), {0, 1}}};
    for (const auto& [rotulo, passo] : passos) {
        auto* seta = new QPushButton(rotulo, this);
        // The init capture copies the step into the lambda, since the array is gone once the
        // constructor returns.
        platform::ui::On(seta, &QPushButton::clicked, [this, passo = passo] { Move(passo.first, passo.second); });
        setas->addWidget(seta);
    }
    propriedades->addRow(QStringLiteral("Mover 1 mm"), setas);
    grade->addLayout(propriedades, 1, 1);

    auto* dados = new QVBoxLayout;
    dados->addWidget(new QLabel(QStringLiteral("Campos do conjunto de dados"), this));
    ListaCampos = new QListWidget(this);
    dados->addWidget(ListaCampos);
    auto* visualizar = new QHBoxLayout;
    edNotaVisualizacao = new QSpinBox(this);
    edNotaVisualizacao->setRange(0, 999999999);
    auto* btVisualiza = new QPushButton(QStringLiteral("&Visualizar"), this);
    visualizar->addWidget(new QLabel(QStringLiteral("Nota (ID)"), this));
    visualizar->addWidget(edNotaVisualizacao);
    visualizar->addWidget(btVisualiza);
    dados->addLayout(visualizar);
    grade->addLayout(dados, 2, 1);

    // Connected only after the combos are filled, so filling them does not call these handlers on
    // a half-built window.
    platform::ui::On(btBanda, &QPushButton::clicked, this, &TF_GeradorRelatorios::AdicionaBandaClick);
    platform::ui::On(btElemento, &QPushButton::clicked, this, &TF_GeradorRelatorios::AdicionaElementoClick);
    platform::ui::On(btExclui, &QPushButton::clicked, this, &TF_GeradorRelatorios::ExcluiClick);
    platform::ui::On(btAplica, &QPushButton::clicked, this, &TF_GeradorRelatorios::AplicaPropriedades);
    platform::ui::On(btVisualiza, &QPushButton::clicked, this, &TF_GeradorRelatorios::VisualizaClick);
    platform::ui::On(ListaCampos, &QListWidget::itemDoubleClicked, this, &TF_GeradorRelatorios::CampoDuploClique);
    platform::ui::On(cbPipeline, &QComboBox::currentIndexChanged, this, &TF_GeradorRelatorios::MostraCampos);
    platform::ui::On(ArvoreModelo, &QTreeWidget::currentItemChanged, this, &TF_GeradorRelatorios::MostraSelecao);
    resize(1300, 700);
    Recarrega();
    // The pipeline combo got its first entry before its signal was connected, so the first field
    // list has to be loaded explicitly.
    MostraCampos();
}

TF_GeradorRelatorios::~TF_GeradorRelatorios() = default;

// Rebuilds the tree from the model in the same order, which Selecao depends on. Clearing it drops
// the current item; callers that want one selected go through Seleciona.
void TF_GeradorRelatorios::Recarrega()
{
    ArvoreModelo->clear();
    for (const tmpl::BandSpec& banda : edicao_.Modelo().bands) {
        auto* item = new QTreeWidgetItem(ArvoreModelo, {kNomesBandas[static_cast<int>(banda.kind)]
                                                        + (banda.pipeline.isEmpty() ? QString()
                                                                                    : QStringLiteral(" (") + banda.pipeline + QLatin1Char(')'))});
        for (const tmpl::ElementSpec& e : banda.elements)
            new QTreeWidgetItem(item, {Descreve(e)});
        item->setExpanded(true);
    }
}

void TF_GeradorRelatorios::MostraCampos()
{
    ListaCampos->clear();
    ListaCampos->addItems(korva::impressao::CamposDoPipeline(cbPipeline->currentText()));
}

// Translates the tree position into model indexes: no selection gives {-1, -1}, the second band
// itself {1, -1}, and the first element of that band {1, 0}. Callers test the band for "nothing
// chosen" and the element for "band only".
std::pair<int, int> TF_GeradorRelatorios::Selecao() const
{
    const QTreeWidgetItem* item = ArvoreModelo->currentItem();
    if (!item)
        return {-1, -1};
    if (!item->parent())
        return {ArvoreModelo->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(item)), -1};
    return {ArvoreModelo->indexOfTopLevelItem(item->parent()), item->parent()->indexOfChild(const_cast<QTreeWidgetItem*>(item))};
}

// Call it after the model has changed, with indexes valid in the new model. Making the item
// current triggers MostraSelecao, so the property boxes are reloaded from the model and values
// typed but not applied are replaced. An index with no item clears the selection.
void TF_GeradorRelatorios::Seleciona(int banda, int elemento)
{
    Recarrega();
    QTreeWidgetItem* item = ArvoreModelo->topLevelItem(banda);
    if (item && elemento >= 0)
        item = item->child(elemento);
    ArvoreModelo->setCurrentItem(item);
}

void TF_GeradorRelatorios::MostraSelecao()
{
    const auto [banda, elemento] = Selecao();
    if (banda < 0)
        return;
    const tmpl::BandSpec& b = edicao_.Modelo().bands[banda];
    // A band offers only its height here; the other boxes keep what they last showed.
    if (elemento < 0) {
        edAltura->setValue(b.height);
        return;
    }
    const tmpl::ElementSpec& e = b.elements[elemento];
    edEsquerda->setValue(e.left);
    edTopo->setValue(e.top);
    edLargura->setValue(e.width);
    edAltura->setValue(e.height);
    // One box serves both meanings: the field name for a Field, the literal text otherwise.
    // AplicaPropriedades makes the matching choice when writing back.
    edTexto->setText(e.kind == tmpl::ElementKind::Field ? e.field : e.text);
    edFormato->setText(e.format);
}

void TF_GeradorRelatorios::AdicionaBandaClick()
{
    // The combo index is the band kind itself. The band takes the pipeline currently chosen and
    // starts with a height of 10.
    const int banda = edicao_.AdicionaBanda(static_cast<tmpl::BandKind>(cbTipoBanda->currentIndex()),
                                            cbPipeline->currentText(), 10);
    Seleciona(banda, -1);
}

void TF_GeradorRelatorios::AdicionaElementoClick()
{
    // With an element selected this is its parent band, so the new element becomes its sibling.
    const int banda = Selecao().first;
    if (banda < 0) {
        platform::ui::ShowMessage(QStringLiteral("Escolha a banda do novo elemento."));
        return;
    }
    tmpl::ElementSpec e;
    e.kind = static_cast<tmpl::ElementKind>(cbTipoElemento->currentIndex());
    if (e.kind == tmpl::ElementKind::Text)
        e.text = QStringLiteral("Texto");
    // Without a chosen field a placeholder name is used, to be replaced through the property box.
    if (e.kind == tmpl::ElementKind::Field)
        e.field = ListaCampos->currentItem() ? ListaCampos->currentItem()->text() : QStringLiteral("CAMPO");
    // These kinds have no text to show, so they get a visible starting size: 20 x 5, or 20 x 0 for
    // a line. Text and Field keep the defaults of ElementSpec.
    if (e.kind == tmpl::ElementKind::Line || e.kind == tmpl::ElementKind::Box || e.kind == tmpl::ElementKind::Image) {
        e.width = 20;
        e.height = e.kind == tmpl::ElementKind::Line ? 0 : 5;
    }
    // The argument is evaluated first, so the element is already in the model when Seleciona
    // rebuilds the tree.
    Seleciona(banda, edicao_.AdicionaElemento(banda, e));
}

void TF_GeradorRelatorios::CampoDuploClique()
{
    cbTipoElemento->setCurrentIndex(static_cast<int>(tmpl::ElementKind::Field));
    const int banda = Selecao().first;
    if (banda < 0)
        return;
    tmpl::ElementSpec e;
    e.kind = tmpl::ElementKind::Field;
    e.field = ListaCampos->currentItem()->text();
    // The pipeline is written on the element only when it differs from the band's. On a band of
    // RBpp_ItemNota, a field picked from RBpp_NotaFiscal names that pipeline, while one from
    // RBpp_ItemNota leaves it empty.
    if (edicao_.Modelo().bands[banda].pipeline != cbPipeline->currentText())
        e.pipeline = cbPipeline->currentText();
    Seleciona(banda, edicao_.AdicionaElemento(banda, e));
}

void TF_GeradorRelatorios::ExcluiClick()
{
    const auto [banda, elemento] = Selecao();
    if (banda < 0)
        return;
    if (elemento < 0)
        edicao_.ExcluiBanda(banda);
    else
        edicao_.ExcluiElemento(banda, elemento);
    // Nothing is selected again: the removed index may now belong to the following item.
    Recarrega();
}

void TF_GeradorRelatorios::Move(double dxMm, double dyMm)
{
    const auto [banda, elemento] = Selecao();
    // Covers both no selection and a selected band, since each gives element -1.
    if (elemento < 0)
        return;
    edicao_.MoveElemento(banda, elemento, dxMm, dyMm);
    // Selecting the element again lets the arrow be pressed repeatedly and shows the new position
    // in the boxes.
    Seleciona(banda, elemento);
}

void TF_GeradorRelatorios::AplicaPropriedades()
{
    const auto [banda, elemento] = Selecao();
    if (banda < 0)
        return;
    if (elemento < 0) {
        // The pipeline is passed back unchanged, because only the height is editable for a band.
        edicao_.DefineBanda(banda, edAltura->value(), edicao_.Modelo().bands[banda].pipeline);
        Seleciona(banda, -1);
        return;
    }
    // Starts from a copy so that properties without a box here, such as kind and pipeline, survive
    // the replacement.
    tmpl::ElementSpec e = edicao_.Modelo().bands[banda].elements[elemento];
    e.left = edEsquerda->value();
    e.top = edTopo->value();
    e.width = edLargura->value();
    e.height = edAltura->value();
    // For images, lines and boxes the text box is ignored.
    if (e.kind == tmpl::ElementKind::Field)
        e.field = edTexto->text();
    else if (e.kind == tmpl::ElementKind::Text)
        e.text = edTexto->text();
    e.format = edFormato->text();
    edicao_.AlteraElemento(banda, elemento, e);
    Seleciona(banda, elemento);
}

void TF_GeradorRelatorios::VisualizaClick()
{
    // Uses the model in memory, so unsaved changes appear in the preview. The layout object is
    // declared before the window and therefore outlives it.
    korva::impressao::NotaEmLayout nota(edicao_.Modelo(), edNotaVisualizacao->value());
    platform::report::PreviewWindow previa(nota.Relatorio(), this);
    previa.Execute();
}

// An unchanged template closes without a question. "No" closes without saving, and every answer
// other than yes or no keeps the window open. An exception from Grava passes to the caller.
bool TF_GeradorRelatorios::DesignerClose()
{
    if (!edicao_.Modificado())
        return true;
    switch (platform::ui::MessageDlg(QStringLiteral("Deseja salvar as alterações?"), platform::ui::mtConfirmation,
                                     {platform::ui::mbYes, platform::ui::mbNo, platform::ui::mbCancel})) {
    case platform::ui::mrYes:
        edicao_.Grava();
        return true;
    case platform::ui::mrNo:
        return true;
    default:
        return false;
    }
}

// Turns a failed save into an error message and a refused close, so the user can try again or
// choose "No".
void TF_GeradorRelatorios::FormCloseQuery(bool& canClose)
{
    try {
        canClose = DesignerClose();
    } catch (const platform::Exception& erro) {
        // The save failed and wrote nothing: the drawing stays open, unsaved.
        canClose = false;
        platform::ui::MessageDlg(erro.Message(), platform::ui::mtError, {platform::ui::mbOK});
    }
}
