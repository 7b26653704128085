// The credit-bureau page of a title receivable's detail: which items and
// titles it lists for a title, and when the boleto can be viewed.
#include "platform/ui/testing/ScriptedDialogs.h"
#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"
#include "src/receivables/PaginaSerasa.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/receivables/TituloReceberFixture.h"

#include <QTabWidget>
#include <memory>
#include <QToolButton>

using platform::ui::mrCancel;
using platform::ui::testing::ScriptedDialogs;
using Detalhe = TF_Titulo_Receber_Novo_Detalhe;

namespace {

// Batch 1 closed, batch 2 open. Boleto item 1 covers titles 21 and 22; item 2,
// of another communication kind, 21 and 24; boleto item 3 (no batch) covers 23;
// boleto item 4 covers 25 and 22.
const char* const kComunicados = R"SQL(
TRUNCATE korva_fin.serasa_pefin, korva_fin.serasa_pefin_item, korva_fin.serasa_pefin_item_documento;
INSERT INTO korva_fin.serasa_pefin (id_serasa_pefin, numero_remessa, data_fechamento, usuario_fechamento) VALUES
    (1, 12, TIMESTAMP '2024-05-08 17:00', 'COBRANCA'), (2, 13, NULL, NULL);
INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, id_serasa_pefin, indicador_tipo_comunicado,
                                         codigo_empresa, numero_titulo, numero_titulo_banco, data_emissao,
                                         data_vencimento, data_base, valor_boleto, id_especie_cobranca) VALUES
    (1, 1, 'B', 1, 'PEFIN 1', '0001', DATE '2024-05-08', DATE '2024-05-20', DATE '2024-05-08', 2000.50, 1),
    (2, 1, 'C', 1, 'PEFIN 2', NULL, DATE '2024-05-08', NULL, DATE '2024-05-08', NULL, NULL),
    (3, NULL, 'B', 1, 'PEFIN 3', '0003', DATE '2024-05-09', DATE '2024-05-21', DATE '2024-05-09', 1000, 1),
    (4, 2, 'B', 2, 'PEFIN 4', '0004', DATE '2024-05-09', DATE '2024-05-22', DATE '2024-05-09', 1500, 1);
INSERT INTO korva_fin.serasa_pefin_item_documento (id_serasa_pefin_item_documento, id_serasa_pefin_item,
                                                   sequencial_titulo_receber) VALUES
    (1, 1, 21), (2, 1, 22), (3, 2, 21), (4, 2, 24), (5, 3, 23), (6, 4, 25), (7, 4, 22);
)SQL";

QString Coluna(platform::db::Query& q, const char* campo)
{
    QStringList valores;
    for (q.First(); !q.Eof(); q.Next())
        valores << q.FieldByName(campo)->AsString();
    return valores.join(QLatin1Char(','));
}

class PaginaSerasaTest : public teste_titulo_receber::TituloReceberFixture {
protected:
    void SetUp() override
    {
        TituloReceberFixture::SetUp();
        for (int chave : {21, 22, 23, 24, 25, 26})
            GravaTitulo(chave, QStringLiteral("DATE '2024-06-01'"));
        Executa(kComunicados);
    }
};

// One page object re-read for title after title: each shows only its own
// boleto items and their titles, and "Visualiza" follows the last title read.
TEST_F(PaginaSerasaTest, ItensDeBoletoETitulosDeCadaTitulo)
{
    struct Caso {
        int titulo;
        const char* origem;
        const char* boletos;
        bool visualiza;
    };
    const Caso casos[] = {
        {21, "21,22", "PEFIN 1", true},         // the other kind's item (with 24) stays off
        {24, "", "", false},                    // only in an item of another kind
        {22, "21,22,25", "PEFIN 1,PEFIN 4", true},  // two boleto items
        {26, "", "", false},                    // never communicated
        {23, "23", "PEFIN 3", true},            // an item whose batch is missing still shows
    };
    QWidget aba;
    PaginaSerasa pagina(aba);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.titulo);
        pagina.Abre(caso.titulo);
        EXPECT_EQ(Coluna(pagina.Q_OrigemSerasa, "Chave"), QLatin1String(caso.origem));
        EXPECT_EQ(Coluna(pagina.Q_BoletoSerasa, "Número Título"), QLatin1String(caso.boletos));
        EXPECT_EQ(pagina.btnVisualizaBoletoSerasa->isEnabled(), caso.visualiza);
    }
    // A title not yet saved has no key: nothing listed, nothing to view.
    pagina.Abre(QVariant());
    EXPECT_TRUE(pagina.Q_OrigemSerasa.IsEmpty());
    EXPECT_TRUE(pagina.Q_BoletoSerasa.IsEmpty());
    EXPECT_FALSE(pagina.btnVisualizaBoletoSerasa->isEnabled());
}

// The boleto row carries the batch's closing and remittance the viewing needs;
// "Valor" is the boleto's value, and the origin grid sums its titles.
TEST_F(PaginaSerasaTest, BoletoComLoteEValoresFormatados)
{
    Executa(QStringLiteral("UPDATE korva_fin.titulo_receber SET valor = 1234.56, codigo_indice = 2 "
                           "WHERE sequencial_titulo_receber = 22"));
    QWidget aba;
    PaginaSerasa pagina(aba);
    pagina.Abre(21);
    platform::db::Query& b = pagina.Q_BoletoSerasa;
    ASSERT_EQ(b.RecordCount(), 1);
    EXPECT_EQ(b.FieldByName("Valor")->AsDecimal(), platform::Decimal::FromCents(200050));
    EXPECT_EQ(b.FieldByName("Valor")->DisplayFormat, QStringLiteral(",0.00"));
    EXPECT_EQ(b.FieldByName("Número Título Banco")->AsString(), QStringLiteral("0001"));
    EXPECT_EQ(b.FieldByName("ID_SERASA_PEFIN_ITEM")->AsInteger(), 1);
    EXPECT_EQ(b.FieldByName("NUMERO_REMESSA")->AsInteger(), 12);
    EXPECT_EQ(b.FieldByName("USUARIO_FECHAMENTO")->AsString(), QStringLiteral("COBRANCA"));
    EXPECT_EQ(b.FieldByName("DATA_BASE")->AsDateTime().date(), QDate(2024, 5, 8));
    platform::db::Query& o = pagina.Q_OrigemSerasa;
    EXPECT_EQ(Coluna(o, "Índice"), QStringLiteral("Real,Dólar"));
    EXPECT_EQ(pagina.grOrigemSerasa->Footer().Sum(QStringLiteral("Valor")),
              platform::Decimal::FromCents(223456));
    EXPECT_EQ(pagina.grOrigemSerasa->Footer().Text(6), QStringLiteral("2.234,56"));
}

// Through the detail window: the page is read when entered, again on each
// entry, and its grids cannot be edited.
TEST_F(PaginaSerasaTest, JanelaLeAPaginaAoEntrar)
{
    std::unique_ptr<TF_Titulo_Receber_Novo> lista(platform::ui::CreateForm<TF_Titulo_Receber_Novo>(nullptr));
    auto& q = lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE"))->SetAsInteger(21);
    for (const char* nome : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QLatin1String(nome))->SetAsString(QStringLiteral("S"));
    q.Open();
    ScriptedDialogs dialogos;
    dialogos->AnswerModal<Detalhe>([&](Detalhe& d) {
        QWidget* serasa = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsSerasa"));
        QWidget* documento = d.PageControl1->findChild<QWidget*>(QStringLiteral("tsDocumento"));
        PaginaSerasa& p = *d.paginaSerasa;
        EXPECT_TRUE(p.Q_BoletoSerasa.IsEmpty());
        d.PageControl1->setCurrentWidget(serasa);
        EXPECT_TRUE(p.isVisibleTo(d.PageControl1));
        EXPECT_EQ(Coluna(p.Q_OrigemSerasa, "Chave"), QStringLiteral("21,22"));
        EXPECT_TRUE(p.btnVisualizaBoletoSerasa->isEnabled());
        EXPECT_TRUE(p.grOrigemSerasa->ReadOnly());
        EXPECT_TRUE(p.grBoletoSerasa->ReadOnly());
        // The item withdrawn while another page is shown: the next entry
        // shows the page empty and the boleto can no longer be viewed.
        d.PageControl1->setCurrentWidget(documento);
        Executa(QStringLiteral("DELETE FROM korva_fin.serasa_pefin_item_documento WHERE id_serasa_pefin_item = 1"));
        EXPECT_EQ(Coluna(p.Q_OrigemSerasa, "Chave"), QStringLiteral("21,22"));
        d.PageControl1->setCurrentWidget(serasa);
        EXPECT_TRUE(p.Q_OrigemSerasa.IsEmpty());
        EXPECT_TRUE(p.Q_BoletoSerasa.IsEmpty());
        EXPECT_FALSE(p.btnVisualizaBoletoSerasa->isEnabled());
        return mrCancel;
    });
    lista->B_AlteraClick();
}

}  // namespace
