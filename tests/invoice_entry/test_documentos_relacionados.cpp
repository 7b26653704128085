// Referenced documents of an incoming invoice: the row rules without a window.
#include "tests/invoice_entry/DocumentosRelacionadosFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Transaction.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/testing/ScriptedDialogs.h"
#include "src/invoice_entry/DocumentosRelacionadosNotaEntrada.h"
#include "src/foundation/data/BancoCompartilhado.h"
#include "src/records/invoice/VinculosNotaEntrada.h"

#include <algorithm>
#include <functional>

using namespace teste_nota_entrada;
using namespace korva::nota_entrada;
using platform::Decimal;
using platform::ui::testing::ScriptedDialogs;

namespace {

// Plays the part of the window for the row rules, which read the active tab and the typed values
// through this interface. The keys of a document picked by lookup, such as
// nota_entrada_relacionada, are members of the base and are set directly by the tests.
struct DialogoTeste : DialogoDocumento {
    AbaDocumento aba = AbaDocumento::NotaEntrada;
    QString numero, romaneio, cte;
    QDateTime emissao = QDateTime(QDate(2026, 2, 28), QTime());
    bool fechado = false;

    AbaDocumento AbaAtiva() const override { return aba; }
    QString NumeroNota() const override { return numero; }
    QString Romaneio() const override { return romaneio; }
    QString CTe() const override { return cte; }
    QDateTime DataEmissao() const override { return emissao; }
    // Only notes that the rules asked the window to close, which they do after a whole romaneio
    // was filed.
    void FechaAposRomaneio() override { fechado = true; }
};

// Shared by the entry note and the exit note tests: the rules use the same wording for both.
const QString kCancelada = QStringLiteral("Operação não permitida! Nota Fiscal Cancelada ou Denegada!");

}  // namespace

// Drives the row rules through the events of a real query, with DialogoTeste in place of the
// window. A test opens an invoice with Abre, adds rows with Insere and reads the stored result
// with Linhas.
class RegrasDocumentosTest : public NotaEntradaFixture {
protected:
    void SetUp() override
    {
        NotaEntradaFixture::SetUp();
        Executa(kDocumentosRelacionados);
        GravaNota(1);
        GravaNota(2);
        GravaNota(3);
        // Invoice 3 is the cancelled one; the refusal cases refer to it by its number.
        Executa("UPDATE korva_mat.nota_entrada SET situacao = 'C' WHERE sequencial_nota_entrada = 3");
        GravaNota(5);
        GravaNota(6, "tipo_documentos_relacionados", "'NS'");
        // Invoices 5 and 6 get category 20, which makes them freight invoices for the rules. Row
        // 900 lets invoice 5 hold exit note 501 through romaneio 70, so that note is taken when
        // invoice 6 asks for it.
        Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 20 WHERE sequencial_nota_entrada IN (5, 6);"
                "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, "
                "tipo, nota_saida_relacionada, sequencial_romaneio) VALUES (900, 5, 'S', 501, 70)");
    }

    void TearDown() override
    {
        // The row query goes first. Its handlers use the rules, which refer to the header query,
        // and its saving uses gravacao_. Both members are declared after linhas_ and would be
        // destroyed before it if it were left to the destructor.
        linhas_.reset();
        cabecalho_.reset();
        NotaEntradaFixture::TearDown();
    }

    // Opens invoice Nota as the detail's header and its rows with the rules.
    void Abre(qint64 Nota)
    {
        // The header must be open before the rules are built, since they keep a reference to it
        // and read the invoice's settings from there. EH_FRETE and the supplier and property names
        // come from the joins and are not columns of the invoice itself.
        cabecalho_ = std::make_unique<platform::db::Query>(&Data_Base());
        cabecalho_->SQL().SetText(QStringLiteral(R"SQL(SELECT NE.*, CAT.FRETE EH_FRETE, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR,
       PR.DESCRICAO DESC_PROPRIEDADE_RURAL
  FROM KORVA_MAT.NOTA_ENTRADA NE
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CAT ON CAT.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NE.ID_PROPRIEDADE_RURAL
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :N)SQL"));
        cabecalho_->ParamByName("N")->SetValue(Nota);
        cabecalho_->Open();
        regras_ = std::make_unique<RegrasDocumentosRelacionados>(*cabecalho_);
        linhas_ = std::make_unique<platform::db::Query>(&Data_Base());
        // Sets up the statement of the row list and ties it to gravacao_ for saving. It has to
        // come before ParamByName, because the parameter is part of that statement.
        PreparaListaDocumentos(*linhas_, gravacao_);
        linhas_->AfterInsert = [this](platform::db::DataSet& q) { regras_->NovaLinha(q); };
        // The rules run before the row is posted. A refusal raises EAbort, which stops Post before
        // anything is sent to the database.
        linhas_->BeforePost = [this](platform::db::DataSet& q) { regras_->AntesDeGravar(q, dialogo_); };
        linhas_->ParamByName("SEQUENCIAL_NOTA_ENTRADA")->SetValue(Nota);
        linhas_->Open();
    }

    platform::db::Field* Campo(const char* nome) { return linhas_->FieldByName(nome); }

    // A new row filled by Preenche and saved as the dialog saves it; false
    // when a rule refused it (the row is then dropped).
    bool Insere(const std::function<void()>& Preenche)
    {
        // Starts from a fresh dialog, so nothing typed for an earlier row leaks into this one.
        // Insert fires NovaLinha before Preenche runs: Preenche can therefore check the defaults
        // of the new row and then overwrite them.
        dialogo_ = DialogoTeste{};
        linhas_->Insert();
        Preenche();
        return Grava();
    }

    bool Grava()
    {
        try {
            // The transaction lives inside the try block. When a rule aborts, it is rolled back on
            // the way out, before the handler drops the pending row. That matters for a romaneio,
            // where the rules may already have inserted rows of their own.
            platform::db::Transaction t(Data_Base());
            linhas_->Post();
            linhas_->ApplyUpdates();
            // The database is committed first and the cached changes are marked as applied
            // afterwards. In the reverse order a failed commit would leave the query believing the
            // row was stored.
            t.Commit();
        } catch (const platform::EAbort&) {
            linhas_->CancelUpdates();
            return false;
        }
        linhas_->CommitUpdates();
        return true;
    }

    // Puts the stored rows into one text as type:entry note:exit note:romaneio, with "-" for a
    // missing type. "E:2::" is entry note 2, and "S::502:70" is exit note 502 from romaneio 70.
    // PostgreSQL sorts nulls last, so rows without an exit note follow those that have one. With
    // no rows the aggregate is null and the text empty.
    QString Linhas(qint64 nota)
    {
        return Valor(QStringLiteral("SELECT string_agg(coalesce(tipo, '-') || ':' || coalesce(nota_entrada_relacionada::text, '') "
                                    "|| ':' || coalesce(nota_saida_relacionada::text, '') || ':' || "
                                    "coalesce(sequencial_romaneio::text, ''), ' ' ORDER BY nota_saida_relacionada, "
                                    "nota_entrada_relacionada, id_nota_entrada_documentos) FROM korva_mat.nota_entrada_documentos "
                                    "WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }

    std::unique_ptr<platform::db::Query> cabecalho_;
    std::unique_ptr<platform::db::Query> linhas_;
    // Kept as a member because the row query needs it again when ApplyUpdates runs, long after
    // Abre has returned.
    platform::db::UpdateSQL gravacao_;
    std::unique_ptr<RegrasDocumentosRelacionados> regras_;
    DialogoTeste dialogo_;
};

TEST_F(RegrasDocumentosTest, RegrasDaLinhaRecusamNaOrdem)
{
    // Manual apportionment is on, which the last case needs in order to reach the check for a zero
    // value. Row 901 already relates entry note 2, which the duplicate case runs into.
    Executa("UPDATE korva_mat.nota_entrada SET rateio_manual = 1 WHERE sequencial_nota_entrada = 1;"
            "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "nota_entrada_relacionada, valor_rateio) VALUES (901, 1, 'E', 2, 60)");
    Abre(1);
    // Returns a filler for a typed entry note. The number goes to the dialog and to the row alike,
    // because the rules take some values from the window and others from the row.
    auto entrada = [this](const char* numero, const char* cgc) {
        return [this, numero, cgc] {
            dialogo_.numero = QString::fromUtf8(numero);
            Campo("NUMERO_DOCUMENTO")->SetAsString(QString::fromUtf8(numero));
            Campo("SERIE")->SetAsString("1");
            Campo("ESPECIE")->SetAsString("NF");
            Campo("CODIGO_FORNECEDOR")->SetAsString(QString::fromUtf8(cgc));
        };
    };
    struct Caso {
        const char* nome;
        std::function<void()> preenche;
        QString mensagem;
    };
    // Each case breaks one rule. A CT-e number made of blanks counts as missing. Number "1" with
    // the supplier's own tax number is the invoice being edited. Number "3" is found without a tax
    // number and refused as cancelled, while a wrong tax number for "2" means that nothing is
    // found. The last case names a valid invoice, so only the zero value is left to object to.
    const Caso casos[] = {
        {"CT-e vazio", [this] { dialogo_.aba = AbaDocumento::CTe; dialogo_.cte = "  "; },
         "Operação não permitida! CTe não informado!"},
        {"nota de entrada ausente", [] {}, "Operação não permitida! Uma nota de entrada deve ser informada!"},
        {"já relacionada", [this] { dialogo_.nota_entrada_relacionada = 2; dialogo_.numero = "2"; }, "Documento já relacionado!"},
        {"ela mesma", entrada("1", "22333444000190"),
         "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a ela mesma!"},
        {"cancelada", entrada("3", ""), kCancelada},
        {"não localizada sem CNPJ certo", entrada("2", "99999999000199"),
         "A nota de entrada informada não foi localizada. Por favor, verifique os dados!"},
        {"rateio zero", [&] { entrada("5", "")(); Campo("VALOR_RATEIO")->SetAsDecimal(Decimal()); },
         "Atenção! Quando a opção Rateio Manual estiver selecionada para os documentos referenciados é obrigatório "
         "preencher o Valor de Rateio!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new script for each case, so the list of messages holds what this row caused and
        // nothing from the rows before.
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Insere(c.preenche));
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
    // Only the row from the set-up is left: none of the refused rows was stored.
    EXPECT_EQ(Linhas(1), "E:2::");
}

TEST_F(RegrasDocumentosTest, RateioAteOTotalDaNotaENovaLinhaComecaComORestante)
{
    Executa("UPDATE korva_mat.nota_entrada SET rateio_manual = 1, valor_total = 100 WHERE sequencial_nota_entrada = 1");
    Abre(1);
    ScriptedDialogs dialogos;
    ASSERT_TRUE(Insere([this] {
        // With nothing apportioned yet the new row proposes the whole invoice total, 100. The test
        // then takes 60 of it.
        EXPECT_EQ(Campo("VALOR_RATEIO")->AsDecimal(), Decimal(100));
        dialogo_.nota_entrada_relacionada = 2;
        Campo("VALOR_RATEIO")->SetAsDecimal(Decimal::Parse(u"60.00"));
    }));
    // One cent above the total is refused; exactly the total passes.
    EXPECT_FALSE(Insere([this] {
        // 100 less the 60 already stored leaves 40 as the proposal.
        EXPECT_EQ(Campo("VALOR_RATEIO")->AsDecimal(), Decimal(40));
        dialogo_.nota_entrada_relacionada = 3;
        // 60.00 and 40.01 make 100.01, one cent over the total, and the message quotes that sum.
        Campo("VALOR_RATEIO")->SetAsDecimal(Decimal::Parse(u"40.01"));
    }));
    ASSERT_EQ(dialogos->Texts().size(), 1);
    EXPECT_EQ(dialogos->Texts().last(), "Atenção! O valor do Rateio dos documentos referenciados de Entrada R$ 100,01 "
                                        "ultrapassou o valor da nota Fiscal R$ 100,00! Por Favor Verifique!");
    EXPECT_EQ(dialogos->Shown().back().type, platform::ui::mtError);
    EXPECT_TRUE(Insere([this] {
        dialogo_.nota_entrada_relacionada = 3;
        Campo("VALOR_RATEIO")->SetAsDecimal(Decimal::Parse(u"40.00"));
    }));
    EXPECT_EQ(Valor("SELECT sum(valor_rateio) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 1"),
              "100.00");
    // Nothing is left: the new row starts at 0 and the zero check refuses it.
    EXPECT_FALSE(Insere([this] { EXPECT_EQ(Campo("VALOR_RATEIO")->AsDecimal(), Decimal()); }));
}

TEST_F(RegrasDocumentosTest, RomaneioNaNotaDeFreteInsereSoNotasLivresEDeixaOMarcadorQueAGravacaoApaga)
{
    // A row of type I, a document that the XML import did not find. It must survive the clean-up
    // below, which may remove nothing but the marker.
    Executa("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "numero_documento, modelo) VALUES (902, 6, 'I', '123', '55')");
    Abre(6);
    ScriptedDialogs dialogos;
    ASSERT_TRUE(Insere([this] {
        dialogo_.aba = AbaDocumento::NotaSaida;
        // The rules take the romaneio from the dialog. The row's own field is filled as well, and
        // it is what the marker row keeps: it shows up as "-:::70", with neither a type nor a
        // note.
        dialogo_.romaneio = "70";
        Campo("SEQUENCIAL_ROMANEIO")->SetAsString("70");
    }));
    EXPECT_TRUE(dialogo_.fechado);
    // 501 belongs to freight invoice 5, 504 is cancelled; 503 travels on the
    // transshipped romaneio and is filed under its master.
    EXPECT_EQ(Linhas(6), "S::502:70 S::503:70 -:::70 I:::");
    EXPECT_TRUE(dialogos->Texts().isEmpty());

    {
        platform::db::Transaction transacao(korva::BancoCompartilhado());
        korva::registros::ApagaDocumentosSemNotaSaida(transacao, 6);
        transacao.Commit();
    }
    EXPECT_EQ(Linhas(6), "S::502:70 S::503:70 I:::");

    // Both free notes of romaneio 70 are now filed under invoice 6, so a second try finds nothing
    // to add and is refused.
    EXPECT_FALSE(Insere([this] {
        dialogo_.aba = AbaDocumento::NotaSaida;
        dialogo_.romaneio = "70";
    }));
    EXPECT_EQ(dialogos->Texts(), QStringList{"Não existem notas disponíveis para o romaneio informado!"});
}

TEST_F(RegrasDocumentosTest, NotaDeSaidaDeOutroFreteOuCanceladaERecusada)
{
    Abre(6);
    auto saida = [this](const char* numero) {
        return [this, numero] {
            dialogo_.aba = AbaDocumento::NotaSaida;
            dialogo_.numero = QString::fromUtf8(numero);
            Campo("NUMERO_DOCUMENTO")->SetAsString(QString::fromUtf8(numero));
        };
    };
    ScriptedDialogs dialogos;
    // 9001 is note 501, which freight invoice 5 holds. The message names that document by species,
    // number and series, "NF-5-1", and by its date.
    EXPECT_FALSE(Insere(saida("9001")));
    // 9004 is the cancelled note of the romaneio.
    EXPECT_FALSE(Insere(saida("9004")));
    EXPECT_TRUE(Insere(saida("9002")));
    EXPECT_EQ(dialogos->Texts(),
              (QStringList{"Não é permitido referenciar esta nota de saída neste documento de frete pois ela está sendo "
                           "referenciada no documento NF-5-1 do dia 01/03/2026!",
                           kCancelada}));
    // The romaneio part is empty although the note travels on one: a note typed by its number does
    // not fill the row's romaneio here.
    EXPECT_EQ(Linhas(6), "S::502:");
}

TEST_F(RegrasDocumentosTest, NotaDoProdutorNFeRecusaCNPJDivergenteAntesDaChave)
{
    // 'NP' makes new rows producer invoices. The filler below checks this first: type P and model
    // 4 are there before anything is typed.
    Executa("UPDATE korva_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 1");
    Abre(1);
    auto produtor = [this](const QString& chave, QVariant propriedade) {
        return [this, chave, propriedade] {
            EXPECT_EQ(Campo("TIPO")->AsString(), "P");
            EXPECT_EQ(Campo("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger(), 4);
            dialogo_.aba = AbaDocumento::NotaProdutor;
            Campo("CODIGO_ENTIDADE")->SetAsInteger(300);
            Campo("NP_ID_ENTIDADE")->SetAsInteger(30);
            Campo("NP_ID_PROPRIEDADE_RURAL")->SetValue(propriedade);
            // Replaces the default model 4 by 5, which goes with species "NFe" and brings the
            // access key into the checks.
            Campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(5);
            Campo("ESPECIE")->SetAsString("NFe");
            Campo("NUMERO_DOCUMENTO")->SetAsString("1234");
            Campo("SERIE")->SetAsString("1");
            Campo("CHAVE_ACESSO")->SetAsString(chave);
        };
    };
    // Key of a state other than the property's, issued by the property's CNPJ.
    const QString chaveDeSP = QStringLiteral("35260212345678000195550010000012341000012340");
    // Digits 7 to 20 of an access key are the issuer's CNPJ. Here they read 99999999000199, while
    // the property's number is 12345678000195.
    const QString outroCnpj = QStringLiteral("51260299999999000199550010000012341000012340");
    ScriptedDialogs dialogos;
    // Property 41 does not belong to this breeder. The key is wrong as well, but the property is
    // judged first and is the only thing reported.
    EXPECT_FALSE(Insere(produtor(outroCnpj, 41)));
    EXPECT_FALSE(Insere(produtor(outroCnpj, 40)));
    // The CNPJ in this key is the right one, so the row gets past that check and a later one
    // refuses it. The test fixes only that some other message appears, not its wording.
    EXPECT_FALSE(Insere(produtor(chaveDeSP, 40)));
    const QStringList textos = dialogos->Texts();
    ASSERT_EQ(textos.size(), 3);
    EXPECT_EQ(textos[0], "Propriedade Rural inválida para o Pecuarista informado ! ");
    EXPECT_EQ(textos[1], "O CNPJ 99999999000199 informado na chave de acesso diverge do CNPJ cadastrado na Propriedade "
                         "rural ou Entidade 12345678000195 !");
    EXPECT_FALSE(textos[2].contains("diverge do CNPJ"));
    EXPECT_FALSE(textos[2].isEmpty());
    EXPECT_EQ(Linhas(1), QString());
}

// An exit note is resolved by its number, narrowed by the romaneio, series and
// species the row holds (each dropped when empty); an entry note by number,
// series, species and the counterpart's tax number.
TEST_F(RegrasDocumentosTest, NotaDigitadaSemLocalizarOuAmbiguaERecusada)
{
    // Two exit notes that share number, species and romaneio and differ in their series: 505 has
    // series 1 and 506 has series 2.
    Executa("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie, "
            "data_saida, codigo_cliente, sequencial_romaneio, valor_total, situacao) VALUES "
            "(505, 9005, 1, '1', 'NFe', '2026-02-22', 200, 70, 10, 'A'), "
            "(506, 9005, 1, '2', 'NFe', '2026-02-22', 200, 70, 10, 'A')");
    GravaNota(20);
    GravaNota(21);
    // Invoices 20 and 21 are made alike down to the number, so no field a clerk can type tells
    // them apart.
    Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 777 WHERE sequencial_nota_entrada IN (20, 21)");
    Abre(1);
    auto saida = [this](const char* romaneio, const char* numero, const char* serie) {
        return [this, romaneio, numero, serie] {
            dialogo_.aba = AbaDocumento::NotaSaida;
            dialogo_.romaneio = QString::fromUtf8(romaneio);
            dialogo_.numero = QString::fromUtf8(numero);
            Campo("NUMERO_DOCUMENTO")->SetAsString(QString::fromUtf8(numero));
            Campo("SERIE")->SetAsString(QString::fromUtf8(serie));
        };
    };
    // Begins with a line break because it follows a message that ends in a blank; the expected
    // texts below are put together from the two pieces.
    const QString maisDeUma = QStringLiteral("\nPor favor, localize a nota desejada pelo botão de pesquisa!");
    struct Caso {
        const char* nome;
        std::function<void()> preenche;
        QString mensagem;
    };
    // Number 9005 is tried with series "3", which neither note has, and with an empty series,
    // which drops that condition and so matches both. Blanks in the romaneio count as no romaneio.
    const Caso casos[] = {
        {"nem romaneio nem número", saida("  ", "", ""),
         "Operação não permitida! Um romaneio ou uma nota de saída deve ser informada!"},
        {"saída inexistente", saida("", "9999", ""),
         "A nota de saída informada não foi localizada. Por favor, verifique os dados!"},
        {"saída de outra série", saida("", "9005", "3"),
         "A nota de saída informada não foi localizada. Por favor, verifique os dados!"},
        {"duas saídas com o número", saida("", "9005", ""),
         QStringLiteral("Existe mais de uma nota de saída cadastrada com os parametros informados. ") + maisDeUma},
        {"duas entradas iguais",
         [this] {
             dialogo_.numero = "777";
             Campo("NUMERO_DOCUMENTO")->SetAsString("777");
             Campo("SERIE")->SetAsString("1");
             Campo("ESPECIE")->SetAsString("NF");
             Campo("CODIGO_FORNECEDOR")->SetAsString("22333444000190");
         },
         QStringLiteral("Existe mais de uma nota de entrada cadastrada com os parametros informados. ") + maisDeUma},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Insere(c.preenche));
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
    EXPECT_EQ(Linhas(1), QString());
    // The series tells the two apart: the exit note is found and referenced.
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Insere(saida("", "9005", "2")));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // Note 506 is the one with series 2. Its romaneio is not stored in the row, because none was
    // typed.
    EXPECT_EQ(Linhas(1), "S::506:");
}

// A producer invoice typed by hand needs each of its fields, in order; species
// "NFe" needs the access key; a complete one is stored.
TEST_F(RegrasDocumentosTest, NotaDoProdutorExigeCadaCampoNaOrdem)
{
    Executa("UPDATE korva_mat.nota_entrada SET tipo_documentos_relacionados = 'NP' WHERE sequencial_nota_entrada = 1");
    Abre(1);
    // Fills a complete producer invoice and then calls ajusta, which spoils one part of it. The
    // order matters: a field cleared earlier would be filled again. Species, model and issue date
    // are not set here, as the new row brings them along.
    auto produtor = [this](std::function<void()> ajusta) {
        return [this, ajusta] {
            dialogo_.aba = AbaDocumento::NotaProdutor;
            Campo("CODIGO_ENTIDADE")->SetAsInteger(300);
            Campo("NP_ID_ENTIDADE")->SetAsInteger(30);
            Campo("NP_ID_PROPRIEDADE_RURAL")->SetAsInteger(40);
            Campo("NUMERO_DOCUMENTO")->SetAsString("1234");
            Campo("SERIE")->SetAsString("1");
            ajusta();
        };
    };
    // Gives back a function that clears the named field when it runs. At the time the table is
    // built there is no row yet to clear.
    auto limpa = [this](const char* nome) { return [this, nome] { Campo(nome)->Clear(); }; };
    struct Caso {
        const char* nome;
        std::function<void()> ajusta;
        QString mensagem;
    };
    // Where model and species are both missing, the model is reported alone: the checks stop at
    // the first gap. The key case must set model 5 and species "NFe" first, because the default
    // NFP does not ask for a key.
    const Caso casos[] = {
        {"modelo", limpa("NP_MODELO_DOCUMENTO_FISCAL"), "O modelo do documento fiscal deve ser informado ! "},
        {"espécie", limpa("ESPECIE"), "A Espécie deve ser informada ! "},
        {"número", limpa("NUMERO_DOCUMENTO"), "O número do documento fiscal deve ser informado ! "},
        {"série", limpa("SERIE"), "A Série deve ser informada ! "},
        {"emissão", limpa("DATA_EMISSAO"), "A Data de Emissão deve ser informada ! "},
        {"modelo antes da espécie", [&] { limpa("NP_MODELO_DOCUMENTO_FISCAL")(); limpa("ESPECIE")(); },
         "O modelo do documento fiscal deve ser informado ! "},
        {"chave da NFe",
         [this] {
             Campo("NP_MODELO_DOCUMENTO_FISCAL")->SetAsInteger(5);
             Campo("ESPECIE")->SetAsString("NFe");
             Campo("CHAVE_ACESSO")->Clear();
         },
         "A chave de acesso deve ser informada quando espécie for NFe! "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dialogos;
        EXPECT_FALSE(Insere(produtor(c.ajusta)));
        EXPECT_EQ(dialogos->Texts(), QStringList{c.mensagem});
    }
    EXPECT_EQ(Linhas(1), QString());
    ScriptedDialogs dialogos;
    EXPECT_TRUE(Insere(produtor([] {})));
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // In SQL a null in a || chain makes the whole text null, so this comparison also proves that
    // none of the five columns was left empty. NFP and 4 are the defaults of the new row.
    EXPECT_EQ(Valor("SELECT tipo || ':' || np_especie || ':' || np_modelo_documento_fiscal || ':' || "
                    "np_numero_nota_fiscal_produtor || ':' || np_id_propriedade_rural FROM korva_mat.nota_entrada_documentos "
                    "WHERE sequencial_nota_entrada = 1"),
              "P:NFP:4:1234:40");
}

// --- the tab and its dialog -------------------------------------------------------------

#include "src/invoice_entry/AbaDocumentosRelacionadosNotaEntrada.h"
#include "src/invoice_entry/U_Nota_entrada_Detalhe_Documento_Referenciados_Novo.h"
#include "tests/invoice_entry/DetalheAbertoFixture.h"

#include "platform/ui/data/DBGrid.h"
#include "platform/ui/data/GridFooter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QToolButton>

using Documento = TF_Nota_entrada_Detalhe_Documento_Referenciados_Novo;

// Works on the real detail window and the real dialog, not on the row rules alone. The dialog's
// answer has to be queued before the button is clicked, because the click does not return until
// the modal dialog is closed.
class AbaDocumentosTest : public DetalheAbertoFixture {
protected:
    void SetUp() override
    {
        DetalheAbertoFixture::SetUp();
        Executa(kDocumentosRelacionados);
        // Romaneio 70 was carried by supplier 100's carrier.
        Executa("INSERT INTO korva_ven.transportadora VALUES (1, 'Transportes Boa Vista', 10);"
                "UPDATE korva_ven.romaneio SET sequencial_transportadora = 1 WHERE sequencial_romaneio = 70");
        GravaNota(1);
        GravaNota(2);
        GravaNota(6, "tipo_documentos_relacionados", "'NS'");
        // Invoice 6 is a freight invoice that starts with one row left by the import. Invoices 1
        // and 2 have no related documents.
        Executa("UPDATE korva_mat.nota_entrada SET sequencial_categoria_entrada = 20 WHERE sequencial_nota_entrada = 6;"
                "INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
                "numero_documento, modelo) VALUES (902, 6, 'I', '123', '55')");
    }

    // Shorter than the version in the rule tests: only type and exit note, such as "S:501". Rows
    // without an exit note come last.
    QString Linhas(qint64 nota)
    {
        return Valor(QStringLiteral("SELECT string_agg(coalesce(tipo, '-') || ':' || coalesce(nota_saida_relacionada::text, ''), "
                                    "' ' ORDER BY nota_saida_relacionada, id_nota_entrada_documentos) "
                                    "FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = %1")
                         .arg(nota));
    }
};

TEST_F(AbaDocumentosTest, RomaneioInteiroGravadoApagaSoOMarcadorETravaOTipo)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 6, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& aba = *d.AbaDocumentos;
        auto* tipo = d.Controle<QComboBox>("dbcomboTipo");
        EXPECT_EQ(tipo->currentData().toString(), "NS");
        EXPECT_FALSE(tipo->isEnabled());  // the import's row is there
        dialogos->AnswerModal<Documento>([&](Documento& dlg) {
            EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.ts_nota_saida);
            // The invoice's document type is NS, so the dialog offers the exit notes and hides the
            // tab for entry notes.
            EXPECT_FALSE(dlg.pc_Notas->isTabVisible(dlg.pc_Notas->indexOf(dlg.ts_nota_entrada)));
            dlg.MainTable->FieldByName("SEQUENCIAL_ROMANEIO")->SetAsString("70");
            // Saves from inside the open dialog, as its button would. The mrOk returned below only
            // closes the dialog.
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.Controle<QToolButton>("b_add_documento")->click();
        EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
        // 501 is free here: invoice 6 is the only freight invoice.
        EXPECT_EQ(Linhas(6), "S:501 S:502 S:503 I:");
        // Three exit notes and the import's row. The marker is gone from the stored rows and from
        // the tab's list, which was therefore read again after saving.
        EXPECT_EQ(aba.q_DocumentosRelacionados.RecordCount(), 4);
        EXPECT_FALSE(tipo->isEnabled());
    });
}

TEST_F(AbaDocumentosTest, TrocarDeAbaLimpaOQueFoiDigitadoEExcluirAUltimaLinhaDestravaOTipo)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* tipo = d.Controle<QComboBox>("dbcomboTipo");
        dialogos->AnswerModal<Documento>([&](Documento& dlg) {
            // Invoice 1 has no document type yet, so the tab for exit notes can be chosen too.
            EXPECT_TRUE(dlg.pc_Notas->isTabVisible(dlg.pc_Notas->indexOf(dlg.ts_nota_saida)));
            auto* linha = dlg.MainTable;
            linha->FieldByName("NUMERO_DOCUMENTO")->SetAsString("2");
            linha->FieldByName("CODIGO_FORNECEDOR")->SetAsString("22333444000190");
            dlg.nota_entrada_relacionada = 2;
            // Leaving a tab empties what was typed on it, the chosen document's key included.
            // Without that, the row could be saved as an exit note while still pointing to entry
            // note 2.
            dlg.pc_Notas->setCurrentWidget(dlg.ts_nota_saida);
            EXPECT_TRUE(linha->FieldByName("NUMERO_DOCUMENTO")->IsNull());
            EXPECT_TRUE(linha->FieldByName("CODIGO_FORNECEDOR")->IsNull());
            EXPECT_FALSE(dlg.nota_entrada_relacionada.isValid());
            dlg.pc_Notas->setCurrentWidget(dlg.ts_nota_entrada);
            // Has to be set again, because changing tabs twice has cleared it.
            dlg.nota_entrada_relacionada = 2;
            dlg.B_GravaClick();
            return platform::ui::mrOk;
        });
        d.Controle<QToolButton>("b_add_documento")->click();
        EXPECT_EQ(Valor("SELECT tipo || ':' || nota_entrada_relacionada FROM korva_mat.nota_entrada_documentos "
                        "WHERE sequencial_nota_entrada = 1"),
                  "E:2");
        // As long as there are related documents the type cannot be changed, since those rows were
        // entered under it.
        EXPECT_FALSE(tipo->isEnabled());
        // Queued ahead of the click, because the question is asked while the click is being
        // handled.
        dialogos->Answer(platform::ui::mrYes);
        d.Controle<QToolButton>("b_exclui_documento")->click();
        ASSERT_FALSE(dialogos->Texts().isEmpty());
        EXPECT_EQ(dialogos->Texts().last(), "Confirma exclusão do registro?") << dialogos->Texts().join('|').toStdString();
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 1"), "0");
        // The last row is gone, so there is nothing left that binds the invoice to a type.
        EXPECT_TRUE(tipo->isEnabled());
        dialogos->Answer(platform::ui::mrNo);
    });
}

// Another clerk changed the related document after the tab read it: the
// delete is refused naming who, and the row stays as that clerk left it.
TEST_F(AbaDocumentosTest, DocumentoAlteradoPorOutroUsuarioNaoEExcluido)
{
    Executa("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "nota_entrada_relacionada, valor_rateio) VALUES (903, 1, 'E', 2, 10)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // Puts the tab on row 903 as it was read, with a value of 10. The update below changes the
        // stored row without the window knowing.
        ASSERT_TRUE(d.AbaDocumentos->q_DocumentosRelacionados.Locate("ID_NOTA_ENTRADA_DOCUMENTOS", 903));
        Executa("UPDATE korva_mat.nota_entrada_documentos SET valor_rateio = 5 WHERE id_nota_entrada_documentos = 903");
        dialogos->Answer(platform::ui::mrYes);  // "Confirma exclusão do registro?"
        d.Controle<QToolButton>("b_exclui_documento")->click();
        // Searches all the texts, as the question about the deletion was shown before this one.
        EXPECT_TRUE(dialogos->Texts().contains(QStringLiteral(
            "O registro foi alterado por outro usuário. Feche e abra novamente. Alterado por: POSTGRES.")))
            << dialogos->Texts().join('|').toStdString();
    });
    // Still the other clerk's 5.00: the row was neither deleted nor set back to the 10 that the
    // window had read.
    EXPECT_EQ(Valor("SELECT valor_rateio FROM korva_mat.nota_entrada_documentos WHERE id_nota_entrada_documentos = 903"),
              "5.00");
}

TEST_F(AbaDocumentosTest, GradeSomaRateioValorEFreteEOMenuSegueOsBotoes)
{
    // The two shares add up to 15.25, which the footer has to show; the totals of the two related
    // invoices add up to 200.
    Executa("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "nota_entrada_relacionada, valor_rateio) VALUES (911, 1, 'E', 2, 10.25), (912, 1, 'E', 6, 5)");
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto* grade = d.Controle<platform::ui::DBGrid>("grd_DocumentosRelacionados");
        QStringList titulos;
        // Read in display order, so the check covers the order of the columns as well as their
        // titles.
        for (int i = 0; i < grade->Columns().Count(); ++i)
            titulos << grade->Columns()[i]->Title().Caption();
        EXPECT_EQ(titulos, QStringList({"Rateio", "Espécie", "Série", "Documento", "Data Entrada", "Data Emissão",
                                        "Cliente/Fornecedor", "Valor Documento", "Valor Frete", "Romaneio"}));
        EXPECT_EQ(grade->Footer().Sum("VALOR_RATEIO"), platform::Decimal::Parse(u"15.25"));
        EXPECT_EQ(grade->Footer().Sum("VALOR_TOTAL"), platform::Decimal::Parse(u"200"));
        EXPECT_EQ(grade->Footer().Text(grade->Columns().ColumnByFieldName("VALOR_TOTAL")->Index()),
                  QStringLiteral(" 200,00"));
        // Asked by kind and not by sum, because no freight value is entered here and a sum of
        // nothing would prove little.
        EXPECT_EQ(grade->Footer().AggregateOf("VALOR_FRETE"), platform::ui::GridFooter::Aggregate::Sum);
        EXPECT_EQ(grade->Footer().AggregateOf("ESPECIE"), platform::ui::GridFooter::Aggregate::None);

        // Finds a menu item by its visible text among the grid's actions. It gives null when there
        // is none, so the first use is asserted before it is followed.
        auto item = [grade](const QString& texto) -> QAction* {
            for (QAction* a : grade->actions())
                if (a->text() == texto)
                    return a;
            return nullptr;
        };
        ASSERT_NE(item("Modifica"), nullptr);
        EXPECT_EQ(item("Modifica")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_Return));
        EXPECT_EQ(item("Exclui")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        // "Modifica" of the menu opens the dialog on a new document.
        bool novo = false;
        dialogos->AnswerModal<Documento>([&](Documento& dlg) {
            // Remembered for the check after the trigger. That check fails as well when the dialog
            // does not open at all, since the flag then keeps its initial false.
            novo = dlg.MainTable->State() == platform::db::DataSetState::Insert;
            dialogos->Answer(platform::ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
            return platform::ui::mrCancel;
        });
        item("Modifica")->trigger();
        EXPECT_TRUE(novo);
        // Answering No keeps the row, which the count of 2 at the end confirms.
        dialogos->Answer(platform::ui::mrNo);
        item("Exclui")->trigger();
        EXPECT_EQ(dialogos->Texts().last(), "Confirma exclusão do registro?");
        // A disabled button leaves its menu item without effect.
        const auto perguntas = dialogos->Texts().size();
        // The menu item goes through the button, so with the button disabled no further question
        // may be asked; the number of texts stays the same.
        d.Controle<QToolButton>("b_exclui_documento")->setEnabled(false);
        item("Exclui")->trigger();
        EXPECT_EQ(dialogos->Texts().size(), perguntas);
        EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 1"), "2");
    });
}

// --- the dialog's lookups and fields, tab by tab -----------------------------------------

#include "platform/ui/data/DBEdit.h"
#include "src/foundation/forms/C_PesquisaGlobal2.h"

#include <QApplication>
#include <QFocusEvent>
#include <QTest>

namespace {

// Types into a field as a user would and then leaves it, because the dialog looks the value up on
// leaving and not on each key.
void Digita(QLineEdit* edit, const QString& texto)
{
    // Keyboard focus is given only inside the active window. Without this, the field would not
    // gain focus and leaving it would trigger nothing.
    QApplication::setActiveWindow(edit->window());
    edit->setFocus();
    // With the old text selected, the first key replaces it and the new text is not appended.
    edit->selectAll();
    QTest::keyClicks(edit, texto);
    edit->clearFocus();
    QCoreApplication::processEvents();
}

// The values of the lookup's first column, in list order.
QStringList PrimeiraColuna(TF_PesquisaGlobal2& f)
{
    // Runs through the whole list and leaves the query at its end. A caller that wants to pick a
    // row has to position it again.
    QStringList valores;
    for (f.Query.First(); !f.Query.Eof(); f.Query.Next())
        valores << f.Query.Fields(0)->AsString();
    return valores;
}

}  // namespace

// Adds two helpers. NoDialogo runs a body inside the add dialog of an invoice, and Escolhe queues
// the answer to a lookup. The lookup opens while the dialog is still open, so the body queues its
// answer just before the key or button that opens it.
class DialogoDocumentosTest : public AbaDocumentosTest {
protected:
    // Opens the add dialog on invoice Nota and runs Corpo in it.
    void NoDialogo(ScriptedDialogs& dialogos, qint64 Nota, std::function<void(Documento&)> Corpo)
    {
        Altera(dialogos, Nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            dialogos->AnswerModal<Documento>([&](Documento& dlg) {
                // Corpo decides whether the row is saved or left. The mrOk that follows does not
                // save anything itself.
                Corpo(dlg);
                return platform::ui::mrOk;
            });
            d.Controle<QToolButton>("b_add_documento")->click();
        });
    }

    // Answers the next lookup: checks its first column, then picks the row whose first column is Escolha.
    static void Escolhe(ScriptedDialogs& dialogos, QStringList Esperado, const QString& Escolha)
    {
        // The expected list and the choice are captured by value, because the lookup opens after
        // Escolhe has returned.
        dialogos->AnswerModal<TF_PesquisaGlobal2>([Esperado, escolha = Escolha](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(PrimeiraColuna(f), Esperado);
            if (escolha.isEmpty())
                return platform::ui::mrCancel;
            EXPECT_TRUE(f.Query.Locate(f.Query.Fields(0)->FieldName(), escolha));
            return platform::ui::mrOk;
        });
    }
};

TEST_F(DialogoDocumentosTest, RecebimentoDeGadoPesquisaNotaDoProdutorDeTodosEPreencheComORecebimento)
{
    // Type RG opens the dialog on the tab for producer invoices.
    GravaNota(7, "tipo_documentos_relacionados", "'RG'");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 7, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.TabNFP);
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            const QStringList codigos = PrimeiraColuna(f);
            EXPECT_EQ(codigos.value(0), "0");
            EXPECT_TRUE(codigos.contains("100"));
            EXPECT_TRUE(f.Query.Locate(f.Query.Fields(0)->FieldName(), 0));
            return platform::ui::mrOk;
        });
        dlg.edtforn->setFocus();
        QTest::keyClick(dlg.edtforn, Qt::Key_F3);
        EXPECT_EQ(linha->FieldByName("DESCRICAO_FORNECEDOR")->AsString(), "<Todos>");
        // Supplier "<Todos>": the producer invoices of every supplier.
        Escolhe(dialogos, {"61"}, QStringLiteral("61"));
        dlg.findChild<QToolButton*>("BT_NFP")->click();
        EXPECT_EQ(linha->FieldByName("DESCRICAO_NOTA")->AsString(), "777 - 25/02/2026");
        EXPECT_EQ(linha->FieldByName("SERIE")->AsString(), "1");
        EXPECT_EQ(linha->FieldByName("VALOR_TOTAL")->AsDecimal(), Decimal::Parse(u"5000"));
        EXPECT_EQ(linha->FieldByName("VALOR_FRETE")->AsDecimal(), Decimal::Parse(u"350"));
        // The cattle receipt comes with the producer invoice: 61 was chosen and 62 is filled in by
        // the dialog. Its lookup button is disabled because there is nothing left to choose.
        EXPECT_EQ(linha->FieldByName("ID_RECEBIMENTO_GADO")->AsInteger(), 62);
        EXPECT_FALSE(dlg.findChild<QToolButton*>("b_recebimento")->isEnabled());
        dlg.B_GravaClick();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // Type R stores both keys, the producer invoice 61 and its receipt 62.
    EXPECT_EQ(Valor("SELECT tipo || ':' || id_nota_fiscal_produtor || ':' || id_recebimento_gado "
                    "FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 7"),
              "R:61:62");

    NoDialogo(dialogos, 7, [&](Documento& dlg) {
        // Now referenced: the supplier's list is empty; a typed receipt brings its freight.
        Digita(dlg.edtforn, "100");
        // An empty expectation and an empty choice: the lookup must list nothing and is then
        // cancelled.
        Escolhe(dialogos, {}, QString());
        dlg.findChild<QToolButton*>("BT_NFP")->click();
        // The receipt can still be typed when no producer invoice was chosen, and its freight of
        // 350 is filled in from it.
        Digita(dlg.edtRecebimento, "62");
        EXPECT_EQ(dlg.MainTable->FieldByName("VALOR_FRETE")->AsDecimal(), Decimal::Parse(u"350"));
        dialogos->Answer(platform::ui::mrNo);  // leaving unsaved
    });
}

TEST_F(DialogoDocumentosTest, NotaDoProdutorPesquisaPecuaristaEPropriedadeSoDele)
{
    GravaNota(8, "tipo_documentos_relacionados", "'NP'");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 8, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            // The breeder search lists only entity code 300, although the supplier with code 100
            // exists too. The two boxes checked next are preset by the dialog.
            EXPECT_EQ(PrimeiraColuna(f), QStringList{"300"});
            EXPECT_EQ(f.ComboBox1->currentIndex(), 1);
            EXPECT_EQ(f.ComboBox2->currentText(), "Finalizado");
            // PrimeiraColuna has left the query at its end, so it must go back to a row before the
            // lookup is accepted.
            f.Query.First();
            return platform::ui::mrOk;
        });
        dlg.DBEdit2->setFocus();
        QTest::keyClick(dlg.DBEdit2, Qt::Key_F3);
        EXPECT_EQ(linha->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "João Pecuarista");
        // The breeder's property 40 was filled in together with his name; no property has been
        // chosen yet at this point.
        EXPECT_EQ(linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")->AsInteger(), 40);
        // Only the breeder's own property is listed, and a typed one of another entity has no description.
        Escolhe(dialogos, {"40"}, QStringLiteral("40"));
        dlg.findChild<QToolButton*>("SpeedButton12")->click();
        EXPECT_EQ(linha->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "Fazenda Três Rios");
        // Property 41 exists but belongs to another entity, so the description is emptied. Typing
        // 40 again brings it back.
        Digita(dlg.DBEdit3, "41");
        EXPECT_EQ(linha->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), QString());
        Digita(dlg.DBEdit3, "40");
        EXPECT_EQ(linha->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString(), "Fazenda Três Rios");
        linha->FieldByName("NUMERO_DOCUMENTO")->SetAsString("123");
        linha->FieldByName("SERIE")->SetAsString("1");
        dlg.B_GravaClick();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    // The clerk works with entity code 300, but the row stores the internal key 30.
    EXPECT_EQ(Valor("SELECT tipo || ':' || np_numero_nota_fiscal_produtor || ':' || np_id_propriedade_rural || ':' || "
                    "np_id_entidade FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8"),
              "P:123:40:30");
}

TEST_F(DialogoDocumentosTest, ModeloDaNotaDoProdutorValeTambemAoSairDaLista)
{
    GravaNota(8, "tipo_documentos_relacionados", "'NP'");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 8, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        auto* modelo = dlg.DBLookupComboBox1;
        // setCurrentIndex called from code does not emit activated(), and the focus event is sent
        // by hand. The species and the key can therefore be set only by the handler for leaving
        // the list.
        auto sai = [modelo](int codigo) {
            modelo->setCurrentIndex(modelo->findData(codigo));
            QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(modelo, &saida);
        };
        const struct {
            int modelo;
            const char* especie;
            bool chave;
        } casos[] = {{5, "NFe", true}, {6, "NF", false}, {7, "GTA", false}, {1, "NFP", false}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.modelo);
            // The key is filled again for each model, so that an empty field afterwards shows that
            // this model cleared it and not the one before.
            linha->FieldByName("CHAVE_ACESSO")->SetAsString("51260212345678000195550010000012341000012340");
            sai(c.modelo);
            EXPECT_EQ(linha->FieldByName("NP_MODELO_DOCUMENTO_FISCAL")->AsInteger(), c.modelo);
            EXPECT_EQ(linha->FieldByName("ESPECIE")->AsString(), c.especie);
            EXPECT_EQ(dlg.DBEdit10ChaveAcesso->isEnabled(), c.chave);
            // Only model 5, an NF-e, keeps the access key; the other three clear it and lock its
            // field.
            EXPECT_EQ(linha->FieldByName("CHAVE_ACESSO")->IsNull(), !c.chave);
        }
        // Nothing is kept: neither the row nor the header's RATEIO_MANUAL that
        // the kind rule writes once the list is found empty again.
        dialogos->Answer(platform::ui::mrNo);
        dialogos->Answer(platform::ui::mrNo);
    });
}

TEST_F(DialogoDocumentosTest, ChaveDigitadaNaMascaraFicaSoComOsDigitos)
{
    GravaNota(8, "tipo_documentos_relacionados", "'NP'");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 8, [&](Documento& dlg) {
        auto* modelo = dlg.DBLookupComboBox1;
        modelo->setCurrentIndex(modelo->findData(5));
        // Sent by hand, because setCurrentIndex alone does not report a choice made by the user.
        // Without it the key field would stay disabled.
        emit modelo->activated(modelo->currentIndex());
        ASSERT_TRUE(dlg.DBEdit10ChaveAcesso->isEnabled());
        const QString chave = QStringLiteral("51260212345678000195550010000012341000012340");
        Digita(dlg.DBEdit10ChaveAcesso, chave);
        // The separators belong to the mask. The field stores the bare 44 digits, while
        // displayText includes the separators.
        EXPECT_EQ(dlg.MainTable->FieldByName("CHAVE_ACESSO")->AsString(), chave);
        EXPECT_EQ(dlg.DBEdit10ChaveAcesso->displayText(),
                  "51-2602-12.345.678/0001-95-55-001-000001234-100001234-0");
        // The other tabs' key fields show the same field through the same mask.
        EXPECT_EQ(dlg.findChild<QLineEdit*>("edt_chave_ne")->displayText(), dlg.DBEdit10ChaveAcesso->displayText());
        // Leaving unsaved: the row, then the invoice the dialog put in edit.
        dialogos->Answer(platform::ui::mrNo);
        dialogos->Answer(platform::ui::mrNo);
    });
}

TEST_F(DialogoDocumentosTest, CTeEscolhidoNaPesquisaSaiDaListaDeOutraNota)
{
    GravaNota(9, "tipo_documentos_relacionados", "'CT'");
    GravaNota(10, "tipo_documentos_relacionados", "'CT'");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 9, [&](Documento& dlg) {
        EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.TabCTe);
        // CT-e 80 must be the only one offered. Its number and access key are filled in from the
        // choice.
        Escolhe(dialogos, {"80"}, QStringLiteral("80"));
        dlg.edtNumeroCTe->setFocus();
        QTest::keyClick(dlg.edtNumeroCTe, Qt::Key_F3);
        EXPECT_EQ(dlg.MainTable->FieldByName("NUMERO_DOCUMENTO")->AsString(), "4455");
        EXPECT_EQ(dlg.MainTable->FieldByName("CHAVE_ACESSO")->AsString(), "51260222333444000190570010000044551000044550");
        dlg.B_GravaClick();
    });
    EXPECT_EQ(Valor("SELECT tipo || ':' || id_cte FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 9"),
              "C:80");
    NoDialogo(dialogos, 10, [&](Documento& dlg) {
        // CT-e 80 is now referenced by invoice 9, so invoice 10 is offered nothing and the lookup
        // is cancelled.
        Escolhe(dialogos, {}, QString());
        dlg.findChild<QToolButton*>("spbBuscaCTe")->click();
        EXPECT_TRUE(dlg.MainTable->FieldByName("ID_CTE")->IsNull());
        dialogos->Answer(platform::ui::mrNo);  // the dialog, left unsaved
        dialogos->Answer(platform::ui::mrNo);  // the detail
    });
}

TEST_F(DialogoDocumentosTest, RecusaDepoisDoRomaneioInteiroFechaODialogoSemDeixarLinhas)
{
    // Manual apportionment is on so that the value of 0 set below is refused after the romaneio
    // has been dealt with.
    GravaNota(11, "tipo_documentos_relacionados, rateio_manual", "'NS', 1");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 11, [&](Documento& dlg) {
        Escolhe(dialogos, {"70"}, QStringLiteral("70"));
        dlg.edt_romaneio_ns->setFocus();
        QTest::keyClick(dlg.edt_romaneio_ns, Qt::Key_F3);
        dlg.MainTable->FieldByName("VALOR_RATEIO")->SetAsInteger(0);
        dlg.B_GravaClick();
        // The dialog closes in spite of the refusal: a whole romaneio ends the dialog either way,
        // and the clerk does not stay on the row.
        EXPECT_NE(dlg.GetModalResult(), platform::ui::mrNone);
        dialogos->Answer(platform::ui::mrNo);
    });
    ASSERT_FALSE(dialogos->Texts().isEmpty());
    // The refusal is the first text; a question on leaving may follow it.
    EXPECT_TRUE(dialogos->Texts().first().startsWith("Atenção! Quando a opção Rateio Manual")) << dialogos->Texts().join('|').toStdString();
    // None of the romaneio's notes is left behind: what was inserted before the refusal went back
    // with it.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 11"), "0");
}

namespace {

// The lookup's first column, sorted: the lists carry no order of their own.
QStringList PrimeiraColunaOrdenada(TF_PesquisaGlobal2& f)
{
    QStringList valores = PrimeiraColuna(f);
    std::sort(valores.begin(), valores.end());
    return valores;
}

}  // namespace

TEST_F(DialogoDocumentosTest, NotaEntradaDaPesquisaTrocaAChavePeloNumeroEDigitadaSemCNPJNaoPreencheNada)
{
    GravaNota(12, "tipo_documentos_relacionados", "'NE'");
    GravaNota(13);
    // Key 13 and number 4321 are set apart so that the test can tell which of the two a field
    // holds.
    Executa("UPDATE korva_mat.nota_entrada SET nota_entrada = 4321, serie = '4', especie = 'NFe' "
            "WHERE sequencial_nota_entrada = 13");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 12, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.ts_nota_entrada);
        // The tax number names the counterpart and empties what was typed of the document.
        linha->FieldByName("SERIE")->SetAsString("9");
        Digita(dlg.edt_fornecedor_cliente_ne, "22333444000190");
        EXPECT_EQ(linha->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "Fazenda Boa Vista");
        EXPECT_TRUE(linha->FieldByName("SERIE")->IsNull());
        // The lookup writes the chosen invoice's key; the field then shows its real number.
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            // Sorted as text, so "4321" stands before "6". Invoice 12, the one being edited, is
            // not offered.
            EXPECT_EQ(PrimeiraColunaOrdenada(f), (QStringList{"1", "2", "4321", "6"}));
            EXPECT_TRUE(f.Query.Locate(f.Query.Fields(0)->FieldName(), 4321));
            return platform::ui::mrOk;
        });
        dlg.findChild<QToolButton*>("b_numero_nota_ne")->click();
        // The key goes to nota_entrada_relacionada, and the number field gets the number back in
        // place of the key that the lookup wrote there.
        EXPECT_EQ(dlg.nota_entrada_relacionada.toLongLong(), 13);
        EXPECT_EQ(linha->FieldByName("NUMERO_DOCUMENTO")->AsString(), "4321");
        EXPECT_EQ(dlg.edt_numero_nota_ne->text(), "4321");
        EXPECT_EQ(linha->FieldByName("SERIE")->AsString(), "4");
        EXPECT_EQ(linha->FieldByName("ESPECIE")->AsString(), "NFe");
        EXPECT_EQ(linha->FieldByName("CODIGO_FORNECEDOR")->AsString(), "22333444000190");
        EXPECT_EQ(linha->FieldByName("DATA_ENTRADA")->AsDateTime().date(), QDate(2026, 3, 1));
        dlg.B_GravaClick();
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Valor("SELECT tipo || ':' || nota_entrada_relacionada FROM korva_mat.nota_entrada_documentos "
                    "WHERE sequencial_nota_entrada = 12"),
              "E:13");

    NoDialogo(dialogos, 12, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        linha->FieldByName("SERIE")->SetAsString("9");
        linha->FieldByName("ESPECIE")->SetAsString("NF");
        Digita(dlg.edt_numero_nota_ne, "2");
        // No document is chosen, whether the key is an invalid or a null QVariant; both count as
        // none.
        EXPECT_FALSE(dlg.nota_entrada_relacionada.isValid() && !dlg.nota_entrada_relacionada.isNull());
        for (const char* campo : {"SERIE", "ESPECIE", "CHAVE_ACESSO", "DATA_ENTRADA", "CLIENTE_FORNECEDOR"})
            EXPECT_TRUE(linha->FieldByName(campo)->IsNull()) << campo;
        // Number 2 exists, but without a tax number the dialog did not resolve it and emptied the
        // other fields, so the rules cannot find the note. Called directly, the refusal reaches
        // the test as EAbort.
        EXPECT_THROW(dlg.B_GravaClick(), platform::EAbort);
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"A nota de entrada informada não foi localizada. Por favor, verifique os dados!"});
        dialogos->Answer(platform::ui::mrNo);  // leaving unsaved
    });
    // The one row is the note saved by the first dialog.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 12"), "1");
}

TEST_F(DialogoDocumentosTest, RomaneioSemTransportadoraNemNotaDoParceiroERecusadoENotaDeSaidaPelaPesquisaOuDigitada)
{
    GravaNota(14, "tipo_documentos_relacionados", "'NS'");
    // Romaneio 72 has no carrier and no exit notes, so neither way of linking it to the invoice's
    // supplier holds.
    Executa("INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, transbordo_carga) "
            "VALUES (72, NULL, 0)");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 14, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.ts_nota_saida);
        Digita(dlg.edt_romaneio_ns, "72");
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"O Romaneio informado não foi transportado pela transportadora informada na nota \n"
                              "ou não possue nenhum nota saída para o fornecedor informado na nota! Por Favor verifique!"});
        EXPECT_EQ(dialogos->Shown().back().type, platform::ui::mtError);
        // The refused number does not stay in the row, where it would be saved with the next note.
        EXPECT_TRUE(linha->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull());
        // Romaneio 70 was carried by the supplier's carrier; its notes and those
        // of romaneio 71, whose master it is, are offered, the cancelled one not.
        Digita(dlg.edt_romaneio_ns, "70");
        // The count is still 1, from the refusal of romaneio 72: number 70 was accepted without a
        // message.
        EXPECT_EQ(dialogos->Texts().size(), 1);
        EXPECT_EQ(linha->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 70);
        dialogos->AnswerModal<TF_PesquisaGlobal2>([](TF_PesquisaGlobal2& f) {
            EXPECT_EQ(PrimeiraColunaOrdenada(f), (QStringList{"9001", "9002", "9003"}));
            EXPECT_TRUE(f.Query.Locate(f.Query.Fields(0)->FieldName(), 9002));
            return platform::ui::mrOk;
        });
        dlg.findChild<QToolButton*>("b_numero_nota_ns")->click();
        // As with entry notes, the row keeps the internal key, 502, and shows the number, 9002.
        EXPECT_EQ(dlg.nota_saida_relacionada.toLongLong(), 502);
        EXPECT_EQ(linha->FieldByName("NUMERO_DOCUMENTO")->AsString(), "9002");
        EXPECT_EQ(linha->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "Supermercado Central");
        EXPECT_EQ(linha->FieldByName("SERIE")->AsString(), "1");
        EXPECT_EQ(linha->FieldByName("ESPECIE")->AsString(), "NFe");
        dlg.B_GravaClick();
    });
    EXPECT_EQ(dialogos->Texts().size(), 1) << dialogos->Texts().join('|').toStdString();
    EXPECT_EQ(Linhas(14), "S:502");

    NoDialogo(dialogos, 14, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        // With no romaneio a typed number is looked for on the partner's
        // romaneios: 9003 travels on 71, which the supplier's carrier did not carry.
        Digita(dlg.edt_numero_nota_ns, "9003");
        EXPECT_FALSE(dlg.nota_saida_relacionada.isValid() && !dlg.nota_saida_relacionada.isNull());
        EXPECT_TRUE(linha->FieldByName("SEQUENCIAL_ROMANEIO")->IsNull());
        EXPECT_TRUE(linha->FieldByName("CLIENTE_FORNECEDOR")->IsNull());
        Digita(dlg.edt_numero_nota_ns, "9001");
        EXPECT_EQ(dlg.nota_saida_relacionada.toLongLong(), 501);
        // The romaneio was not typed: it is filled in from the note that was found.
        EXPECT_EQ(linha->FieldByName("SEQUENCIAL_ROMANEIO")->AsInteger(), 70);
        EXPECT_EQ(linha->FieldByName("CLIENTE_FORNECEDOR")->AsString(), "Supermercado Central");
        dlg.B_GravaClick();
    });
    EXPECT_EQ(dialogos->Texts().size(), 1) << dialogos->Texts().join('|').toStdString();
    // Sorted by exit note, so the note saved second, 501, comes first.
    EXPECT_EQ(Linhas(14), "S:501 S:502");
}

TEST_F(DialogoDocumentosTest, PecuaristaInvalidoOuSemPropriedadeAvisaEEsvaziaOsCampos)
{
    GravaNota(8, "tipo_documentos_relacionados", "'NP'");
    // A breeder without a rural property.
    Executa("INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome) VALUES "
            "(31, 1, 301, 'F', '987.654.321-00', 'Maria Sem Terra');"
            "INSERT INTO korva_ven.relacionamento_entidade VALUES (31, 1)");
    ScriptedDialogs dialogos;
    NoDialogo(dialogos, 8, [&](Documento& dlg) {
        auto* linha = dlg.MainTable;
        const QString invalido = QStringLiteral("O Código selecionado não é um pecuarista válido! ");
        const QString semPropriedade = QStringLiteral("Não existe Propriedade Rural cadastrada para o Pecuarista! ");
        // propriedadeLimpa tells whether the property is emptied together with the name. That
        // happens only to a breeder who has none; an invalid code or 0 clears the name and leaves
        // the property as it was.
        const struct {
            const char* codigo;
            QString mensagem;  // empty: none
            bool propriedadeLimpa;
        } casos[] = {
            {"999", invalido, false},          // no such entity
            {"100", invalido, false},          // an entity that is no breeder
            {"301", semPropriedade, true},     // a breeder without a property
            {"0", QString(), false},           // none
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.codigo);
            dialogos->ClearShown();
            // Filled with earlier values before each code, since an empty result proves something
            // only if the field held a value before.
            linha->FieldByName("CLIENTE_FORNECEDOR")->SetAsString("anterior");
            linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")->SetAsInteger(40);
            linha->FieldByName("DESC_PROPRIEDADE_RURAL")->SetAsString("Fazenda Três Rios");
            Digita(dlg.DBEdit2, QString::fromUtf8(c.codigo));
            EXPECT_EQ(dialogos->Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            EXPECT_TRUE(linha->FieldByName("CLIENTE_FORNECEDOR")->AsString().isEmpty());
            EXPECT_EQ(linha->FieldByName("NP_ID_PROPRIEDADE_RURAL")->IsNull(), c.propriedadeLimpa);
            EXPECT_EQ(linha->FieldByName("DESC_PROPRIEDADE_RURAL")->AsString().isEmpty(), c.propriedadeLimpa);
        }
        // Leaving unsaved: the row, then the invoice the dialog put in edit.
        dialogos->Answer(platform::ui::mrNo);
        dialogos->Answer(platform::ui::mrNo);
    });
    // Nothing of the four tries was stored, as the dialog was left without saving.
    EXPECT_EQ(Valor("SELECT count(*) FROM korva_mat.nota_entrada_documentos WHERE sequencial_nota_entrada = 8"), "0");
}

// An edited row opens on the tab of its own document only, with that
// document's fields locked.
TEST_F(DialogoDocumentosTest, LinhaAlteradaMostraSoAAbaDoSeuDocumentoComOsCamposTravados)
{
    Executa("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "nota_entrada_relacionada, id_nota_fiscal_produtor, id_recebimento_gado) VALUES "
            "(930, 1, 'E', 2, NULL, NULL), (931, 1, 'R', NULL, 61, 62)");
    Executa("INSERT INTO korva_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
            "nota_saida_relacionada) VALUES (932, 1, 'S', 501)");
    // Collects the pages whose tabs are shown, so that one comparison covers both the right tab
    // being there and the others being hidden.
    auto visiveis = [](Documento& dlg) {
        QList<QWidget*> abas;
        for (int i = 0; i < dlg.pc_Notas->count(); ++i)
            if (dlg.pc_Notas->isTabVisible(i))
                abas << dlg.pc_Notas->widget(i);
        return abas;
    };
    const struct {
        int linha;
        // A pointer to a member of the dialog class. The table is built before any dialog exists,
        // and the page is looked up in the open dialog with dlg.*c.aba.
        QWidget* Documento::*aba;
        bool novo, grava;
        std::vector<const char*> travados, livres;
    } casos[] = {
        // The same dialog shows one row after another: what one row locked is
        // not left locked for the next.
        {932, &Documento::ts_nota_saida, false, false,
         {"edt_romaneio_ns", "b_romaneio_ns", "edt_numero_nota_ns", "b_numero_nota_ns"}, {}},
        {930, &Documento::ts_nota_entrada, false, true,
         {"edt_fornecedor_cliente_ne", "b_fornecedor_cliente_ne", "edt_numero_nota_ne", "b_numero_nota_ne"}, {}},
        {931, &Documento::TabNFP, true, true, {}, {"edtforn", "B_FORN", "EDTnfp", "BT_NFP"}},
    };
    ScriptedDialogs dialogos;
    Altera(dialogos, 1, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // All three rows are opened within one detail window, so what one row leaves behind in the
        // dialog can show up in the next.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.linha);
            ASSERT_TRUE(d.AbaDocumentos->q_DocumentosRelacionados.Locate("ID_NOTA_ENTRADA_DOCUMENTOS", c.linha));
            bool aberto = false;
            dialogos->AnswerModal<Documento>([&](Documento& dlg) {
                aberto = true;
                // The row opens for editing and not as a new one, which is what sets this button
                // apart from the menu item tested earlier.
                EXPECT_EQ(dlg.MainTable->State(), platform::db::DataSetState::Edit);
                EXPECT_EQ(visiveis(dlg), QList<QWidget*>{dlg.*c.aba});
                EXPECT_EQ(dlg.pc_Notas->currentWidget(), dlg.*c.aba);
                // The two buttons differ by document: the exit note allows neither a new row nor
                // saving, the entry note allows saving, and the producer invoice allows both.
                EXPECT_EQ(dlg.B_Novo->isEnabled(), c.novo);
                EXPECT_EQ(dlg.B_Grava->isEnabled(), c.grava);
                for (const char* nome : c.travados)
                    EXPECT_FALSE(dlg.findChild<QWidget*>(nome)->isEnabled()) << nome;
                for (const char* nome : c.livres)
                    EXPECT_TRUE(dlg.findChild<QWidget*>(nome)->isEnabled()) << nome;
                return platform::ui::mrCancel;
            });
            d.Controle<QToolButton>("b_modifica_documento")->click();
            // The checks stand inside the dialog's answer, so they would be skipped unnoticed if
            // the dialog did not open.
            EXPECT_TRUE(aberto);
        }
    });
    EXPECT_TRUE(dialogos->Texts().isEmpty()) << dialogos->Texts().join('|').toStdString();
}

// A row the XML import did not find is not changed: it is to be deleted and entered again.
TEST_F(DialogoDocumentosTest, LinhaDeInconsistenciaNaoAbreODialogoAoModificar)
{
    ScriptedDialogs dialogos;
    Altera(dialogos, 6, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        auto& linhas = d.AbaDocumentos->q_DocumentosRelacionados;
        ASSERT_TRUE(linhas.Locate("ID_NOTA_ENTRADA_DOCUMENTOS", 902));
        // The list shows the word for the type, while the table stores the letter I, as the last
        // check of this test reads it.
        EXPECT_EQ(linhas.FieldByName("TIPO")->AsString(), "Inconsistência");
        // No answer for the dialog is queued here, because the warning has to come in its place.
        d.Controle<QToolButton>("b_modifica_documento")->click();
        EXPECT_EQ(dialogos->Texts(),
                  QStringList{"Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no "
                              "sistema após a importação!Por favor, exclua e lance-o novamente!"});
        EXPECT_EQ(dialogos->Shown().back().type, platform::ui::mtWarning);
    });
    EXPECT_EQ(Valor("SELECT tipo || ':' || numero_documento FROM korva_mat.nota_entrada_documentos "
                    "WHERE id_nota_entrada_documentos = 902"),
              "I:123");
}
