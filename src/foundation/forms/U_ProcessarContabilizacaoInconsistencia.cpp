#include "src/foundation/forms/U_ProcessarContabilizacaoInconsistencia.h"

#include "src/foundation/data/U_DataModule_Library.h"

#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {
struct Coluna {
    const char* titulo;
    const char* campo;
};
constexpr Coluna kColunas[] = {
    {"Empresa", "CODIGO_EMPRESA"}, {"Data", "DATA"},           {"Chave", "CHAVE"},
    {"Espécie", "ESPECIE"},        {"Documento", "DOCUMENTO"}, {"Descrição", "DESCRICAO"},
};
}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QObject* owner)
    : platform::ui::Form(owner), Q_Inconsistencia(&Data_Base())
{
    SetName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    SetCaption(QStringLiteral("Inconsistências Contábeis"));
    Q_Inconsistencia.SQL().Assign({
        QStringLiteral("select i.*,"),
        QStringLiteral("       substr(i.descricao_erro, 1, 250) descricao"),
        QStringLiteral("  from korva_fis.inconsistencia_contabilizacao i"),
        QStringLiteral("order by i.data,"),
        QStringLiteral("         i.especie"),
    });
    cxGrid1 = new QTableWidget(this);
    cxGrid1->setColumnCount(int(std::size(kColunas)));
    QStringList titulos;
    for (const auto& coluna : kColunas)
        titulos << QString::fromUtf8(coluna.titulo);
    cxGrid1->setHorizontalHeaderLabels(titulos);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cxGrid1);
    resize(800, 400);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow()
{
    cxGrid1->setRowCount(0);
    if (!Q_Inconsistencia.Active())
        return;
    Q_Inconsistencia.First();
    while (!Q_Inconsistencia.Eof()) {
        const int row = cxGrid1->rowCount();
        cxGrid1->insertRow(row);
        for (int col = 0; col < int(std::size(kColunas)); ++col)
            cxGrid1->setItem(row, col, new QTableWidgetItem(
                Q_Inconsistencia.FieldByName(QString::fromLatin1(kColunas[col].campo))->AsString()));
        Q_Inconsistencia.Next();
    }
}
