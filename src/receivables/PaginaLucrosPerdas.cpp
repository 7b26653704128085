/*
 * Builds the profit-and-loss page of a title from its Qt form and ties three editors to columns of
 * the title's row. The page holds no query of its own: the editors work through the caller's data
 * source, whose address they are given, so it should outlive them.
 */
#include "src/receivables/PaginaLucrosPerdas.h"

#include "platform/db/DataSource.h"
#include "platform/ui/data/DBDateEdit.h"
#include "platform/ui/data/DBEdit.h"

#include "ui_PaginaLucrosPerdas.h"

#include <QVBoxLayout>

PaginaLucrosPerdas::PaginaLucrosPerdas(QWidget& aba, platform::db::DataSource& fonte,
                                       std::function<void()> saidaIndice)
    : QWidget(&aba), ui_(std::make_unique<Ui::PaginaLucrosPerdas>())
{
    ui_->setupUi(this);
    auto* layout = new QVBoxLayout(&aba);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(this);
    edDataLucroPerda = ui_->edDataLucroPerda;
    edIndiceLucroPerda = ui_->edIndiceLucroPerda;
    edValorLucroPerda = ui_->edValorLucroPerda;
    edDataLucroPerda->SetDataSource(&fonte);
    edDataLucroPerda->SetDataField(QStringLiteral("DATA_LUCRO_PERDA"));
    edIndiceLucroPerda->SetDataSource(&fonte);
    edIndiceLucroPerda->SetDataField(QStringLiteral("CODIGO_INDICE_LUCRO_PERDA"));
    edValorLucroPerda->SetDataSource(&fonte);
    edValorLucroPerda->SetDataField(QStringLiteral("VALOR_LUCRO_PERDA"));
    edIndiceLucroPerda->OnExit = std::move(saidaIndice);
}

// Defined here because unique_ptr must see the complete form type to delete it, and the header
// just declares that type.
PaginaLucrosPerdas::~PaginaLucrosPerdas() = default;
