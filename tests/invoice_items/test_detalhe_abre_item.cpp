// The items tab of the incoming-invoice detail opens the item form on its
// item dataset.
#include "tests/invoice_entry/ItensNotaFixture.h"

#include "platform/ui/data/DBCheckBox.h"
#include "platform/ui/data/DBEdit.h"
#include "platform/ui/data/DBMemo.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/U_Nota_Entrada_Detalhe_Novo.h"
#include "src/invoice_entry/U_Nota_Entrada_Novo.h"
#include "src/invoice_items/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <map>

using namespace teste_nota_entrada;
using namespace platform::ui;
using platform::ui::testing::ScriptedDialogs;

namespace {

class DetalheAbreItemTest : public ItensNotaFixture {
protected:
    void SetUp() override
    {
        ItensNotaFixture::SetUp();
        Executa("INSERT INTO korva.permissao_usuario_empresa VALUES ('postgres', 1)");
        // A stock category: the item's quantities and values are typed.
        Executa("UPDATE korva_mat.categoria_nota_entrada SET estoque = 1 WHERE sequencial_categoria_entrada = 1");
        GravaNota(70, "total_produtos", "100");
        GravaItem(70, 1, "100");
    }

    void TearDown() override
    {
        delete lista_;
        ItensNotaFixture::TearDown();
    }

    // The first row of `sql`: column name -> the server's text ("" for null).
    QMap<QString, QString> Linha(const QString& sql)
    {
        const auto resultado = Data_Base().Execute(sql);
        QMap<QString, QString> linha;
        for (int c = 0; PQntuples(resultado.get()) > 0 && c < PQnfields(resultado.get()); ++c)
            linha.insert(QString::fromUtf8(PQfname(resultado.get(), c)),
                         PQgetisnull(resultado.get(), 0, c) ? QString()
                                                            : QString::fromUtf8(PQgetvalue(resultado.get(), 0, c)));
        return linha;
    }

    TF_Nota_Entrada_Novo* lista_ = nullptr;
};

TEST_F(DetalheAbreItemTest, ModifyItemOpensTheItemFormOnTheDetailsItems)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    bool abriu = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            abriu = true;
            EXPECT_EQ(item.MainTable, &d.ItensImpostos->Q_Item_Entrada);
            EXPECT_EQ(item.MainTable->State(), platform::db::DataSetState::Edit);
            EXPECT_EQ(item.MainTable->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->AsInteger(), 1);
            dialogos->Answer(mrNo);
            item.B_SairClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_TRUE(abriu);
}

TEST_F(DetalheAbreItemTest, ItemSavedFromTheFormKeepsItsFormColumns)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            item.MainTable->FieldByName("DETALHES")->SetAsString("Lote de março");
            item.MainTable->FieldByName("ALIQUOTA_DESONERACAO")->Clear();
            item.B_GravaClick();
            EXPECT_FALSE(item.IsShowingModal());
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(Valor("SELECT detalhes || ' ' || aliquota_desoneracao FROM korva_mat.item_entrada "
                    "WHERE sequencial_item_entrada = 1"),
              "Lote de março 0.00");
}

// The save reads the detail's cost totals again first: a distribution row
// stored meanwhile shows in the financial tab's totals.
TEST_F(DetalheAbreItemTest, ItemSaveReadsTheDetailsCostTotalsAgain)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    QString antes, depois;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* distribuido = d.findChild<QLabel*>(QStringLiteral("lblDistribuidoValor"));
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            antes = distribuido->text();
            Executa("INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, "
                    "codigo_empenho, valor) VALUES (7001, 70, '1', 1234.5)");
            item.B_GravaClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        depois = distribuido->text();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_NE(antes, QStringLiteral("1.234,50"));
    EXPECT_EQ(depois, QStringLiteral("1.234,50"));
}

// An item discount makes the invoice's discount the items' sum: the header's
// edit is locked while any item has one and freed when the last is cleared.
TEST_F(DetalheAbreItemTest, ItemDiscountLocksTheHeaderDiscountEdit)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    ScriptedDialogs dialogos;
    bool comDesconto = true;
    bool semDesconto = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* descontoNota = d.Controle<QWidget>("DBEdit8");
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            auto desconto = [&](const char* valor) {
                item.DBEdit21->OnEnter();
                item.MainTable->FieldByName("VALOR_DESCONTO_ITEM")->SetAsString(QString::fromLatin1(valor));
                item.DBEdit21->OnExit();
            };
            item.MainTable->FieldByName("QUANTIDADE_CONVERSAO")->SetAsString(QStringLiteral("1"));
            desconto("5");
            comDesconto = descontoNota->isEnabled();
            desconto("0");
            semDesconto = descontoNota->isEnabled();
            dialogos->Answer(mrNo);
            item.B_SairClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        dialogos->Answer(mrNo);  // the header's discount changed: not saved
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_FALSE(comDesconto);
    EXPECT_TRUE(semDesconto);
}


// Every column a control of the item form edits, in every tab, typed through
// the form and saved by it: each reads back as typed, except those the save
// works out itself; the columns no control edits keep what they held.
TEST_F(DetalheAbreItemTest, EveryColumnTheFormEditsIsStoredByItsSave)
{
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));

    // Codes the detail checks against the registers keep their valid values.
    const QSet<QString> codigos{"CODIGO_MATERIAL",          "CODIGO_ALMOXARIFADO",        "CODIGO_UNIDADE_MEDIDA",
                                "CODIGO_NATUREZA_OPERACAO", "CODIGO_SITUACAO_TRIBUTARIA", "SITUACAO_TRIBUTARIA_IPI",
                                "SITUACAO_TRIBUTARIA_PIS",  "CODIGO_BASE_CREDITO",        "CODIGO_TIPO_CREDITO",
                                "IMPRIME_OBS_CST_ICMS_NOTA"};
    const auto antes = Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1"));
    std::map<QString, QString> digitado;  // column (lower case) -> value typed
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            QSet<QString> editados, caixas;
            const auto junta = [&](auto* controle, QSet<QString>& em) {
                if (controle->DataSource() && controle->DataSource()->GetDataSet() == item.MainTable && controle->Field())
                    em << controle->Field()->FieldName().toUpper();
            };
            for (auto* c : item.findChildren<DBEdit*>())
                junta(c, editados);
            for (auto* c : item.findChildren<DBMemo*>())
                junta(c, editados);
            for (auto* c : item.findChildren<DBCheckBox*>())
                junta(c, caixas);
            editados += caixas;
            EXPECT_GT(editados.size(), 120);
            // In name order, so the form's reactions to each value come the same way every run.
            QStringList ordem = editados.values();
            ordem.sort();
            int n = 0;
            for (const QString& nome : ordem) {
                if (codigos.contains(nome))
                    continue;
                auto* campo = item.MainTable->FieldByName(nome);
                ++n;
                QString valor;
                switch (campo->DataType()) {
                case platform::db::FieldType::String:
                case platform::db::FieldType::Memo:
                    valor = QStringLiteral("N%1").arg(n).left(campo->Size() > 0 ? campo->Size() : 10);
                    campo->SetAsString(valor);
                    break;
                case platform::db::FieldType::Date:
                case platform::db::FieldType::DateTime:
                    valor = QStringLiteral("2026-02-%1").arg(1 + n % 28, 2, 10, QLatin1Char('0'));
                    campo->SetAsDateTime(QDateTime(QDate::fromString(valor, Qt::ISODate), QTime(0, 0)));
                    break;
                default:
                    // A box's column takes 1; every other number a value of its own that fits any column.
                    valor = caixas.contains(nome) ? QStringLiteral("1") : QString::number(2 + n % 7);
                    campo->SetAsString(valor);
                }
                QString coluna = nome.toLower();
                if (coluna.endsWith(u"1") && coluna.startsWith(u"libera"))
                    coluna.chop(1);
                digitado[coluna] = valor;
            }
            // A retained ST value asks for its format (a list of its own).
            item.MainTable->FieldByName("FORMATO_ICMS_ST_RETIDO")->SetAsInteger(1);
            digitado["formato_icms_st_retido"] = QStringLiteral("1");
            // The books' observation ticked asks for the supplier's ICMS code.
            item.MainTable->FieldByName("IMPRIME_OBS_CST_ICMS_NOTA")->SetAsString(QStringLiteral("000"));
            digitado["imprime_obs_cst_icms_nota"] = QStringLiteral("000");
            item.B_GravaClick();
            EXPECT_FALSE(item.IsShowingModal());
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();

    const auto depois = Linha(QStringLiteral("SELECT * FROM korva_mat.item_entrada WHERE sequencial_item_entrada = 1"));
    ASSERT_FALSE(depois.isEmpty());
    QStringList diferentes, mudadas;
    for (const auto& [coluna, valor] : digitado) {
        if (!depois.contains(coluna))
            continue;  // a look-up's display column: its key column is the stored one
        const QString lido = depois.value(coluna);
        const bool numero = !valor.isEmpty() && valor.front().isDigit() && !valor.contains(u'-');
        if (numero ? lido.isEmpty() || lido.toDouble() != valor.toDouble() : lido.left(10) != valor)
            diferentes << coluna;
    }
    // The row's version and its stamps are the server's: they move at every save.
    const QStringList versao{"versao_registro", "sessao_versao", "base_versao_sessao", "usuario_versao"};
    for (auto c = antes.cbegin(); c != antes.cend(); ++c)
        if (digitado.count(c.key()) == 0 && !codigos.contains(c.key().toUpper()) && !versao.contains(c.key())
            && depois.value(c.key()) != c.value())
            mudadas << c.key();
    EXPECT_GT(depois.value("versao_registro").toLongLong(), antes.value("versao_registro").toLongLong());
    diferentes.sort();
    mudadas.sort();
    // Typed, then worked out again by the save from the item's codes and values:
    // ST with credit (code "000" has no ST), deferral and reduction ("000" has
    // neither), PIS/COFINS (no code), IPI rate (no code), DIFAL (a CFOP of the
    // state), the highlighted ICMS (follows the ICMS) and the average cost.
    const QStringList calculadas{"aliquota_icms_st",        "aliquota_percentual_cofins", "aliquota_percentual_pis",
                                 "aliquota_reducao_icms_st", "base_calculo_icms_st",       "credita_diferencial_aliquota",
                                 "diferencial_aliquota",     "icms_diferido",              "ipi",
                                 "reducao_icms",             "valor_cofins_nfe",           "valor_diferencial_aliquota",
                                 "valor_icms_destacado_nfe", "valor_pis_nfe",              "valor_unitario"};
    EXPECT_EQ(diferentes, calculadas);
    // No control edits these; the save writes them from the others: the
    // credit rates, the document's rates and ICMS code, the apportioned
    // discount and expenses, the DIFAL form, the quantity, the default use,
    // the total and the columns never stored empty.
    const QStringList derivadas{"aliquota_cofins",  "aliquota_icms_nfe",    "aliquota_ipi_nfe",    "aliquota_pis",
                                "desconto_nota",    "despesas_acessorias",  "forma_calculo_difal", "percentual_acrescimo",
                                "percentual_desconto", "quantidade",        "situacao_tributaria_icms", "utilizacao",
                                "valor_acrescimo",  "valor_desconto",       "valor_total"};
    EXPECT_EQ(mudadas, derivadas);
    EXPECT_EQ(depois.value("situacao_tributaria_icms"), depois.value("codigo_situacao_tributaria"));
}

}  // namespace

namespace {

// The item form shows the material's name beside its code, as it opens.
TEST_F(DetalheAbreItemTest, FormularioMostraONomeDoMaterial)
{
    const QString nome = Valor("SELECT nome FROM korva_mat.material WHERE codigo_material = 9");
    ASSERT_FALSE(nome.isEmpty());
    lista_ = CreateForm<TF_Nota_Entrada_Novo>(nullptr);
    lista_->Show();
    lista_->DataInicialEd->setText("01/01/2026");
    lista_->btnLocalizaClick();
    ASSERT_TRUE(lista_->Q_Nota_Entrada.Locate("SEQUENCIAL_NOTA_ENTRADA", 70));
    ScriptedDialogs dialogos;
    QString mostrado;
    bool visivel = false;
    dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Novo>([&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogos->AnswerModal<TF_Nota_Entrada_Detalhe_Item_Novo>([&](TF_Nota_Entrada_Detalhe_Item_Novo& item) {
            if (auto* rotulo = item.findChild<QLabel*>(QStringLiteral("lblNomeMaterial"))) {
                mostrado = rotulo->text();
                visivel = rotulo->isVisible();
            }
            dialogos->Answer(mrNo);
            item.B_SairClick();
            return mrNone;
        });
        d.Controle<QToolButton>("b_modifica_item")->click();
        return mrCancel;
    });
    lista_->B_AlteraClick();
    EXPECT_EQ(mostrado, nome);
    EXPECT_TRUE(visivel);
}

}  // namespace
