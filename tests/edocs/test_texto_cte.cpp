// The CT-e text built from the CT-e's rows: the main block, the group blocks
// in their order and layouts, the batch header and the stored text.
#include "tests/edocs/EDocFixture.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/GeradorTX2CTe.h"
#include "src/edocs/GravacaoTX2.h"
#include "src/edocs/RegrasTX2.h"
#include "tests/support/FalhaInjetada.h"

#include <QTabWidget>
#include <QTextEdit>

using korva::edoc::TCTe;

namespace {

// The 44 digits of a key are made of fields, and other expected values repeat them. This one
// splits into 35, 2405, 99888777000166, 57, 001, 000000070, 1, 00000070 and 3: state, year and
// month, emitter's CNPJ, model, series, number, emission form, code and check digit.
// BlocoPrincipal therefore expects cUF_5=35, cCT_6=00000070 and cDV_16=3. Changing a key means
// changing those values and the copies of it in the SQL.
const QString kChave70 = QStringLiteral("35240599888777000166570010000000701000000703");
const QString kChave69 = QStringLiteral("35240599888777000166570010000000691000000695");
const QString kChaveAnterior = QStringLiteral("35240533444555000199570010000001231000001237");
const QString kChaveNFe = QStringLiteral("35240511222333000181550010000004561000004562");

// CT-e 70: a normal road CT-e of company 1 in the oldest layout, sender 20
// (two billing e-mails), recipient 21, taker 22 (role 4), carrier 23; it
// carries an NF-e, a paper invoice and a declaration, two components, cargo,
// insurance, a toll voucher, five vehicles, two drivers and a previous
// document whose emitter is the sender. CT-e 69 is the CT-e 71 complements.
class TextoCTeTest : public teste_edoc::EDocFixture {
protected:
    void SetUp() override
    {
        EDocFixture::SetUp();
        // Several rows exist for their edge cases. The layout version '3.00 ' keeps a trailing
        // blank, document 4 has model 57 and gives no block, component 2 is all nulls, the
        // drivers' ids run against their ordem, and two of the three previous keys are null or
        // blank. The e-mail of type CO must not appear among the billing addresses. Tidying these
        // values would leave the tests passing without testing anything.
        Executa(QStringLiteral(R"SQL(
TRUNCATE korva_fis.cte, korva_fis.cte_veiculo, korva_fis.cte_motorista, korva_fis.cte_documento,
         korva_fis.cte_componente, korva_fis.cte_carga, korva_fis.cte_seguro, korva_fis.seguradora,
         korva_fis.cte_vale_pedagio, korva_fis.cte_complemento, korva_fis.cte_documento_anterior,
         korva_fis.cte_viagem_pedido, korva_ven.entidade, korva_ven.entidade_email, korva_fis.pais CASCADE;
UPDATE korva_nfe.parametros SET versao_cte_modal = '3.00 ', envia_hash_resp_tecnico = 0, id_csrt_resp_tecnico = 2,
       cnpj_resp_tecnico = '12345678000195', contato_resp_tecnico = 'Suporte Tarquel', email_resp_tecnico = 'rt@t.com',
       fone_resp_tecnico = '1133334444';
INSERT INTO korva_fis.pais (codigo_pais, nome, id_pais) VALUES (1058, 'Brasil', 1);
INSERT INTO korva_ven.entidade (id_entidade, ativa, cpf_cnpj, nome, nome_fantasia, uf, id_pais, fone,
                                inscricao_estadual, logradouro, numero_endereco, bairro, codigo_municipio, municipio,
                                cep) VALUES
    (20, 1, '11222333000181', 'Frigorífico Origem', 'Origem', 'SP', 1, '1130001000', '111111111111', 'Rua A', '10',
     'Centro', 3550308, 'São Paulo', '01001000'),
    (21, 1, '12345678909', 'José Destino', NULL, 'MT', 1, NULL, NULL, 'Rua B', '20', 'Bairro', 5103403, 'Cuiabá',
     '78000000'),
    (22, 1, '44555666000177', 'Tomador Ltda', NULL, 'PR', 1, NULL, '9012345678', 'Rua C', '30', 'Vila', 4106902,
     'Curitiba', '80000000'),
    (23, 1, '99888777000166', 'Transportes Tarquel', 'Tarquel', 'SP', 1, '1140004000', '222222222222', 'Rua D', '40',
     'Distrito', 3550308, 'São Paulo', '02002000'),
    (24, 1, '33444555000199', 'Transportadora Anterior', NULL, 'GO', 1, NULL, '101010', NULL, NULL, NULL, NULL, NULL,
     NULL);
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
    (1, 20, 'FA', 'a@x.com'), (2, 20, 'FA', 'b@y.com'), (3, 20, 'CO', 'c@z.com'), (4, 22, 'FA', 't@w.com');
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, data_emissao, data_hora_emissao, chave_acesso, situacao,
        codigo_empresa, versao_modal, tipo_ambiente, tipo_cte, tipo_servico, forma_emissao, cfop, natureza_operacao,
        emitente_id_entidade, remetente_id_entidade, destinatario_id_entidade, tomador_id_entidade, tomador_papel,
        valor_prestacao_servico_total, valor_total_carga, cst_icms, base_icms, aliquota_icms, valor_icms,
        emissor_doc_anterior_papel, uf_inicio, uf_fim, rntrc, produto_predominante) VALUES
    (70, 70, 1, DATE '2024-05-10', TIMESTAMP '2024-05-10 09:30:00', '35240599888777000166570010000000701000000703',
     'D', 1, NULL, 1, 0, 0, 1, 5353, 'Prestação de serviço de transporte', 23, 20, 21, 22, 4, 1500.00, 98765.43,
     '00', 1500.00, 12, 180.00, 0, 'SP', 'MT', '12345678', 'Carne bovina'),
    (69, 69, 1, DATE '2024-05-01', NULL, '35240599888777000166570010000000691000000695', 'A', 1, '3.00', 1, 0, 0, 1,
     5353, 'Transporte', 23, 20, 21, 22, 0, 100.00, NULL, '00', NULL, NULL, NULL, NULL, 'SP', 'MT', NULL, NULL);
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, serie, numero, data_emissao, valor_nota,
                                     chave_acesso, descricao_outros) VALUES
    (1, 70, '55', NULL, NULL, NULL, NULL, '35240511222333000181550010000004561000004562', NULL),
    (2, 70, '01', '1', '4567', DATE '2024-05-09', 320.50, NULL, NULL),
    (3, 70, '99', NULL, '88', DATE '2024-05-08', 10.00, NULL, 'Declaração'),
    (4, 70, '57', NULL, '1', NULL, NULL, NULL, NULL);
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, id_cte_complemento, nome, valor) VALUES
    (1, 70, NULL, 'Frete peso com nome comprido', 1400.00), (2, 70, NULL, NULL, NULL);
INSERT INTO korva_fis.cte_carga (id_cte_carga, id_cte, codigo_unidade, tipo_medida, quantidade) VALUES
    (1, 70, '01', 'PESO BRUTO', 12345.6789);
INSERT INTO korva_fis.seguradora (id_seguradora, nome) VALUES (1, 'Seguradora Boa');
INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, id_seguradora, responsavel_seguro, numero_apolice,
                                  numero_averbacao, valor_carga) VALUES (1, 70, 1, 4, 'AP-1', 'AV-9', 98765.43);
INSERT INTO korva_fis.cte_vale_pedagio VALUES (1, 70, '55666777000188', 'VP-1', '11222333000181');
INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_veiculo, tipo_proprietario, proprietario_nome,
                                   capacidade_kg) VALUES
    (1, 70, 'AAA0001', 0, 'P', NULL, 30000), (2, 70, 'AAA0002', 1, 'T', 'Dono', 25000),
    (3, 70, 'AAA0003', 1, 'P', NULL, 25000), (4, 70, 'AAA0004', 1, 'P', NULL, 25000),
    (5, 70, 'AAA0005', 0, 'P', NULL, 30000);
INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, ordem, nome, cpf) VALUES
    (1, 70, 2, 'Segundo Motorista', '22222222222'), (2, 70, 1, 'Primeiro Motorista', '11111111111');
INSERT INTO korva_fis.cte_documento_anterior (id_cte_documento_anterior, id_cte, chave_acesso) VALUES
    (1, 70, '35240533444555000199570010000001231000001237'), (2, 70, NULL), (3, 70, '  ');
)SQL"));
    }

    // Generates the text of one CT-e with a new generator, so between two calls in a test only the
    // database carries state over. The generator fills cte.CTe with the lines and cte.chave_acesso
    // with the key, and it also stores the text on the CT-e's row. An empty chave leaves the key
    // to be read from that row.
    TCTe Gera(int id, const QString& chave = QString(), const QString& csrt = QString())
    {
        korva::edoc::ContextoTX2CTe c;
        c.codigoEmpresa = 1;
        c.csrt = csrt;
        // Messages pile up in log_ across calls, and those logged in red get the prefix "R:". The
        // lambda holds this, which outlives the local generator.
        c.log = [this](const QString& t, const QColor& cor) { log_ << (cor == QColor(Qt::red) ? "R:" : "") + t; };
        korva::edoc::GeradorTX2CTe gerador(Data_Base(), c);
        TCTe cte;
        cte.id_cte = id;
        cte.chave_acesso = chave;
        gerador.gerarCTe(cte);
        return cte;
    }

    // Writes the batch header into linhas and returns the batch number. The caller empties the
    // list between calls, so that lines of an earlier batch are not mistaken for new ones.
    double Lote(QStringList& linhas)
    {
        korva::edoc::ContextoTX2CTe c;
        c.codigoEmpresa = 1;
        korva::edoc::GeradorTX2CTe gerador(Data_Base(), c);
        return gerador.gerarLoteCTe(linhas);
    }

    // A tag line with its name in capitals: the database gives the names
    // without capitals that way (the manager reads them without regard to case).
    static QString N(const QString& linha)
    {
        // Only the part before the first "=" changes, so "xNome_42=Tomador Ltda" becomes
        // "XNOME_42=Tomador Ltda", and a value that has its own "=" stays whole. Block words such
        // as "incluirCTe" have no "=" and come back as they are. Both sides of a comparison must
        // pass through N, or a difference of capitals in the name fails it.
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        return igual < 0 ? linha : linha.left(igual).toUpper() + linha.mid(igual);
    }
    static QStringList N(const QStringList& linhas)
    {
        QStringList r;
        for (const QString& l : linhas)
            r << N(l);
        return r;
    }

    // The block words of a text ("incluir…" lines), in order.
    static QStringList Blocos(const QStringList& linhas)
    {
        // The word "incluir" has 7 letters, so "incluirInfNFe" gives "InfNFe". The raw text can be
        // passed, because the block words keep their capitals.
        QStringList blocos;
        for (const QString& l : linhas)
            if (l.startsWith(QLatin1String("incluir")))
                blocos << l.mid(7);
        return blocos;
    }

    // The lines of the first block opened with Palavra, without its words.
    static QStringList Bloco(const QStringList& linhas, const QString& Palavra, int Qual = 0)
    {
        // Qual counts from 0 among the blocks of the same name. A block that is not there gives an
        // empty list, exactly like a block without lines, so an expected empty result proves
        // something only together with a check of Blocos.
        QStringList bloco;
        int achados = 0;
        bool dentro = false;
        for (const QString& l : linhas) {
            // The whole line is compared, because "incluirInfNF" is also the beginning of
            // "incluirInfNFe".
            if (l == QStringLiteral("incluir") + Palavra) {
                // The counter is compared before it grows. With Qual 1 the first opening compares
                // 0 and stays outside, the second compares 1 and starts collecting. Words of a
                // nested block do not match Palavra, so they are collected as ordinary lines.
                dentro = achados++ == Qual;
                continue;
            }
            if (dentro && l == QStringLiteral("salvar") + Palavra)
                return bloco;
            if (dentro)
                bloco << N(l);
        }
        return bloco;
    }

    // Gives the message of a platform::Exception, or an empty string when f ends normally. An
    // exception of another type is not caught here and fails the test.
    static QString Erro(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const platform::Exception& e) {
            return e.Message();
        }
        return {};
    }

    QStringList log_;
};

TEST_F(TextoCTeTest, BlocosNaOrdemEEmailsDoTomador)
{
    const TCTe cte = Gera(70);
    EXPECT_EQ(cte.chave_acesso, kChave70);
    // Rows and blocks do not match one to one: four documents give three blocks because model 57
    // gives none, the component of nulls still gives its Comp, and five vehicles give four veic.
    EXPECT_EQ(Blocos(cte.CTe),
              (QStringList{"CTe", "InfNFe", "InfNF", "InfOutros", "Comp", "Comp", "infQ", "seg", "emiDocAnt",
                           "idDocAntEle", "valePed", "veic", "veic", "veic", "veic", "moto", "moto"}));
    EXPECT_EQ(cte.CTe.first(), QStringLiteral("incluirCTe"));
    // Two billing e-mails of the taker's party, the last line of the text.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tomador_papel = 0 WHERE id_cte = 70"));
    // Role 0 makes the sender, entity 20, the taker. Its two FA addresses are joined by a comma
    // and its CO address is left out. The text in cte was generated before the update and so still
    // ends with the address of entity 22.
    const TCTe remetente = Gera(70);
    EXPECT_EQ(remetente.CTe.last(), QStringLiteral("emaildestinatario=a@x.com,b@y.com"));
    EXPECT_EQ(cte.CTe.last(), QStringLiteral("emaildestinatario=t@w.com"));
    // The text is kept on the CT-e with CR LF between lines.
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_fis.cte WHERE id_cte = 70"),
              remetente.CTe.join(QStringLiteral("\r\n")));
}

TEST_F(TextoCTeTest, BlocoPrincipal)
{
    // The null versao_modal of CT-e 70 must come out as layout 2.00, not as the 3.00 of the
    // company's parameters. The time is stored without a zone and gains -03:00. The driver named
    // here is the one with ordem 1, although his row has the higher id.
    const QStringList principal = Bloco(Gera(70).CTe, QStringLiteral("CTe"));
    for (const char* linha : {"versao_2=2.00", "id_3=CTe35240599888777000166570010000000701000000703", "cUF_5=35",
                              "cCT_6=00000070", "mod_10=57", "serie_11=1", "nCT_12=70",
                              "dhEmi_13=2024-05-10T09:30:00-03:00", "tpAmb_17=1", "tpCTE_18=0", "cDV_16=3",
                              "CFOP_7=5353", "toma_38=4", "cnpj_39=44555666000177", "xNome_42=Tomador Ltda",
                              "Email_601=t@w.com", "cPais_54=1058", "xNome_97=Transportes Tarquel",
                              "xNome_115=Frigorífico Origem", "cpf_200=12345678909", "email_604=a@x.com",
                              "vTPrest_228=1500.00", "vRec_229=1500.00", "cst_609=00", "pICMS_611=12.00",
                              "vICMS_612=180.00", "vCarga_671=98765.43", "xNome_354=Primeiro Motorista",
                              "CNPJ_471=12345678000195", "xContato_472=Suporte Tarquel", "CRT_1573=3"})
        EXPECT_TRUE(principal.contains(N(QString::fromUtf8(linha)))) << linha;
    // The taker's own role leaves toma_36 out; no key line, no null tag.
    for (const char* prefixo : {"toma_36=", "id_cte=", "cst_613=", "dhCont_602=", "idCSRT_475=", "hashCSRT_476="})
        EXPECT_FALSE(principal.join(QLatin1Char('\n')).contains(N(QString::fromLatin1(prefixo)))) << prefixo;

    // A taker of role 0-3 goes to toma_36 alone; outside production the
    // emitter and sender names say so.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tomador_papel = 3, tipo_ambiente = 2 WHERE id_cte = 70"));
    // Both columns changed above act on this one text: role 3 replaces the taker's own data by
    // toma_36, and environment 2 replaces the two names. The long name is compared in full, so a
    // shortened one would fail.
    const QStringList teste = Bloco(Gera(70).CTe, QStringLiteral("CTe"));
    EXPECT_TRUE(teste.contains(N(QStringLiteral("toma_36=3"))));
    EXPECT_FALSE(teste.join(QLatin1Char('\n')).contains(N(QStringLiteral("toma_38="))));
    EXPECT_FALSE(teste.join(QLatin1Char('\n')).contains(N(QStringLiteral("cnpj_39="))));
    const QString homologacao = QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    EXPECT_TRUE(teste.contains(N(QStringLiteral("xNome_97=") + homologacao)));
    EXPECT_TRUE(teste.contains(N(QStringLiteral("xNome_115=") + homologacao)));
}

TEST_F(TextoCTeTest, GrupoDoIcmsPelaSituacaoTributaria)
{
    // One tax situation: the code, whether the tax is due to another state, and lines that must be
    // present. Code 90 appears twice because outraUf moves it from the tags starting at 624 to
    // those starting at 630.
    struct Caso {
        const char* cst;
        int outraUf;
        QStringList presentes;
    };
    const Caso casos[] = {
        {"20", 0, {"cst_613=20", "pRedBC_614=0.00", "vBC_615=1500.00"}},
        {"41", 0, {"cst_618=41"}},
        {"60", 0, {"cst_619=60"}},
        {"90", 0, {"cst_624=90", "pRedBC_625=0.00"}},
        {"90", 1, {"cst_630=90", "pRedBCOutraUF_631=0.00", "vICMSOutraUF_634=180.00"}},
        {"SN", 0, {"indSN_635=1"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cst);
        // The reduction is set to 0 because a zero must still be written, as pRedBC_614=0.00,
        // whereas a null value gives no tag. The updates follow one another on the same row, so
        // each case sets all three columns again.
        Executa(QStringLiteral("UPDATE korva_fis.cte SET cst_icms = '%1', icms_outra_uf = %2, reducao_base_icms = 0 "
                               "WHERE id_cte = 70")
                    .arg(QString::fromLatin1(c.cst))
                    .arg(c.outraUf));
        const QStringList principal = Bloco(Gera(70).CTe, QStringLiteral("CTe"));
        QStringList csts;
        // Bloco has already put the tag names in capitals, hence the capital prefixes. Exactly one
        // match means that the groups exclude each other: a second group left in the text would
        // add its own CST_ line.
        for (const QString& l : principal)
            if (l.startsWith(QLatin1String("CST_")) || l.startsWith(QLatin1String("INDSN_")))
                csts << l;
        EXPECT_EQ(csts.size(), 1) << csts.join(QLatin1Char(' ')).toStdString();
        for (const QString& p : c.presentes)
            EXPECT_TRUE(principal.contains(N(p))) << p.toStdString();
    }
}

TEST_F(TextoCTeTest, DocumentosComponentesECarga)
{
    const TCTe cte = Gera(70);
    // The columns that are null for this document leave no tag, so the key is the block's only
    // line.
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("InfNFe")), N(QStringList{QStringLiteral("chave_156=") + kChaveNFe}));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("InfNF")),
              N((QStringList{"mod_605=01", "serie_132=1", "nDoc_133=4567", "dEmi_134=2024-05-09", "vNF_140=320.50"})));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("InfOutros")),
              N((QStringList{"tpDoc_159=99", "descOutros_160=Declaração", "nDoc_161=88", "dEmi_162=2024-05-08",
                             "vDocFisc_163=10.00"})));
    // The name cut to 15 characters (and trimmed); a row of nulls only opens
    // and closes.
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("Comp")),
              N((QStringList{"xNome_231=Frete peso com", "vComp_232=1400.00"})));
    // The first name above shows the cut: the first 15 characters of "Frete peso com nome
    // comprido" are "Frete peso com " with a final blank, which the trim removes. For the row of
    // nulls the empty list alone could also mean a missing block; the two Comp entries in
    // BlocosNaOrdemEEmailsDoTomador show that it is opened.
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("Comp"), 1), N(QStringList()));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("infQ")),
              N((QStringList{"cUnid_274=01", "tpMed_275=PESO BRUTO", "qCarga_276=12345.6789"})));
    // The insurer's name comes from the seguradora row that the insurance points to, the other
    // values from the insurance itself.
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("seg")),
              N((QStringList{"respSeg_299=4", "xSeg_300=Seguradora Boa", "nApol_301=AP-1", "nAver_302=AV-9",
                             "vCarga_675=98765.43"})));
    // A substitute CT-e carries no averbação number.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tipo_cte = 3 WHERE id_cte = 70"));
    EXPECT_FALSE(N(Gera(70).CTe).contains(N(QStringLiteral("nAver_302=AV-9"))));
    // Redispatch and intermediate services (3, 4) carry no documents.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tipo_cte = 0, tipo_servico = 3 WHERE id_cte = 70"));
    // The update above also puts tipo_cte back to 0. With the 3 of the previous step still there,
    // a missing block could be due to the type of CT-e and not to the service.
    const QStringList blocos = Blocos(Gera(70).CTe);
    EXPECT_FALSE(blocos.contains(QStringLiteral("InfNFe")));
    EXPECT_FALSE(blocos.contains(QStringLiteral("InfOutros")));
    EXPECT_FALSE(blocos.contains(QStringLiteral("emiDocAnt")));
}

TEST_F(TextoCTeTest, VeiculosEMotoristasPorLayout)
{
    // Here versao is a piece of SQL, with its own quotes where it is text, so that the first case
    // can write a real NULL into the column.
    struct Caso {
        const char* versao;
        const char* versao2;
        const char* grupoVeiculo;
        const char* grupoMotorista;
        bool seguroEPedagio;
    };
    const Caso casos[] = {
        {"NULL", "2.00", "veic", "moto", true},
        {"'2.00'", "2.00", "veic", "moto", true},
        {"'3.00'", "3.00", "ObsCont", "ObsCont", false},
        {"'4.00'", "4.00", "ObsCont", "ObsCont", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.versao);
        Executa(QStringLiteral("UPDATE korva_fis.cte SET versao_modal = %1 WHERE id_cte = 70")
                    .arg(QString::fromLatin1(c.versao)));
        const TCTe cte = Gera(70);
        EXPECT_TRUE(
            Bloco(cte.CTe, QStringLiteral("CTe")).contains(N(QStringLiteral("versao_2=") + QLatin1String(c.versao2))));
        const QStringList blocos = Blocos(cte.CTe);
        // Five vehicles give four blocks, trailers first; then the two drivers.
        const QString v = QString::fromLatin1(c.grupoVeiculo), m = QString::fromLatin1(c.grupoMotorista);
        // Everything from the first vehicle to the end is compared, which also proves that no
        // block follows the drivers. In the newer layouts v and m are both "ObsCont", so this line
        // sees six equal names and only the contents checked below tell vehicles from drivers.
        EXPECT_EQ(blocos.mid(blocos.indexOf(v)), (QStringList{v, v, v, v, m, m}));
        EXPECT_EQ(blocos.contains(QStringLiteral("seg")), c.seguroEPedagio);
        EXPECT_EQ(blocos.contains(QStringLiteral("valePed")), c.seguroEPedagio);
        // A group that is missing gives -1. Position 0 belongs to the CTe block, so a valid
        // position is above 0.
        const int primeiro = blocos.indexOf(v);
        if (v == u"veic") {
            // Vehicle 2 comes before vehicle 1 because it is a trailer, tipo_veiculo 1. Its owner
            // type T goes with the owner's name in the block.
            EXPECT_EQ(Bloco(cte.CTe, v, 0), N((QStringList{"placa_334=AAA0002", "capKG_336=25000", "tpProp_338=T",
                                                         "tpVeic_339=1", "xNome_347=Dono"})));
            EXPECT_EQ(Bloco(cte.CTe, m, 0), N((QStringList{"xNome_354=Primeiro Motorista", "CPF_355=11111111111"})));
        } else {
            EXPECT_EQ(Bloco(cte.CTe, v, 0), N((QStringList{"xCampo_89=PLACA", "xTexto_90=AAA0002"})));
            // Blocks 0 to 3 are the vehicles, so in the shared group the drivers start at 4. They
            // come in the sequence of ordem, not of their ids.
            EXPECT_EQ(Bloco(cte.CTe, v, 4), N((QStringList{"xCampo_89=MOTORISTA", "xTexto_90=Primeiro Motorista"})));
            EXPECT_EQ(Bloco(cte.CTe, v, 5), N((QStringList{"xCampo_89=MOTORISTA", "xTexto_90=Segundo Motorista"})));
        }
        EXPECT_GT(primeiro, 0);
    }
    // Only normal and substitute CT-e have vehicles.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tipo_cte = 2 WHERE id_cte = 70"));
    // The loop left the CT-e in layout 4.00, where vehicles and drivers would be ObsCont blocks;
    // looking for "veic" here would pass whatever the type of CT-e did.
    EXPECT_FALSE(Blocos(Gera(70).CTe).contains(QStringLiteral("ObsCont")));
}

TEST_F(TextoCTeTest, DocumentosAnterioresDaCadeia)
{
    // The emitter by the CT-e's role (0: the sender), then its keys; empty
    // and blank keys are left out.
    TCTe cte = Gera(70);
    // The key's block is nested in the emitter's, so its opening and closing words are part of the
    // lines collected. Only one of the three keys has content, hence a single idDocAntEle.
    EXPECT_EQ(
        Bloco(cte.CTe, QStringLiteral("emiDocAnt")),
        N((QStringList{"CNPJ_284=11222333000181", "IE_286=111111111111", "UF_287=SP", "xNome_288=Frigorífico Origem",
                       "incluiridDocAntEle", "chCTe_1410=" + kChaveAnterior, "salvaridDocAntEle"})));
    EXPECT_TRUE(cte.CTe.contains(QStringLiteral("salvaremiDocAnt")));

    // Without a role: the registered entity whose CNPJ is in the key.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET emissor_doc_anterior_papel = NULL WHERE id_cte = 70"));
    cte = Gera(70);
    // The CNPJ is taken from the key: after the first 6 digits of kChaveAnterior come the 14
    // digits 33444555000199, which belong to entity 24. The comparison stops after four lines,
    // since the keys that follow were checked above.
    EXPECT_EQ(
        Bloco(cte.CTe, QStringLiteral("emiDocAnt")).mid(0, 4),
        N((QStringList{"CNPJ_284=33444555000199", "IE_286=101010", "UF_287=GO", "xNome_288=Transportadora Anterior"})));

    // No emitter at all: no group, although the keys exist.
    Executa(QStringLiteral("DELETE FROM korva_ven.entidade WHERE id_entidade = 24"));
    EXPECT_FALSE(Blocos(Gera(70).CTe).contains(QStringLiteral("emiDocAnt")));
    EXPECT_FALSE(Blocos(Gera(70).CTe).contains(QStringLiteral("idDocAntEle")));

    // A CT-e of a trip order takes the order's role (3: the recipient, 21)
    // and the order's keys.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida, id_cte,
                                         emissor_doc_anterior_papel) VALUES (5, 1, 1, 70, 3);
INSERT INTO korva_fis.cte_documento_anterior (id_cte_documento_anterior, id_cte_viagem_pedido, chave_acesso)
VALUES (10, 5, '35240599888777000166570010000000691000000695');
)SQL"));
    // The CT-e's own role is null by now and entity 24 is gone, so this emitter can come only from
    // the order's role 3. The order's key takes the place of the CT-e's own, and since entity 21
    // has no state registration, no IE_286 line is written.
    cte = Gera(70);
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("emiDocAnt")),
              N((QStringList{"CNPJ_284=12345678909", "UF_287=MT", "xNome_288=José Destino", "incluiridDocAntEle",
                             "chCTe_1410=" + kChave69, "salvaridDocAntEle"})));
    EXPECT_FALSE(Blocos(cte.CTe).contains(QStringLiteral("infCTeMultimodal")));

    // The multimodal service: the keys as infCTeMultimodal, no chain group.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tipo_servico = 4 WHERE id_cte = 70"));
    // The trip order is still there, so the expected key is the order's kChave69 and not
    // kChaveAnterior.
    cte = Gera(70);
    EXPECT_FALSE(Blocos(cte.CTe).contains(QStringLiteral("emiDocAnt")));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("infCTeMultimodal")),
              N(QStringList{QStringLiteral("ChCTeMultimodal_1415=") + kChave69}));
}

TEST_F(TextoCTeTest, ComplementoSemComponentesQuandoIdNaoPositivo)
{
    // Complement 0 has a component, "Nunca", that must not be written, while complement 5 has two
    // that must. Document 9 is there to show that a complement leaves its own documents out. The
    // components also carry id_cte 71, yet no Comp block may come from them.
    Executa(QStringLiteral(R"SQL(
INSERT INTO korva_fis.cte (id_cte, numero_documento, serie, data_emissao, chave_acesso, codigo_empresa, versao_modal,
        tipo_ambiente, tipo_cte, tipo_servico, emitente_id_entidade, remetente_id_entidade, tomador_papel,
        id_cte_complementado)
VALUES (71, 71, 1, DATE '2024-05-10', '35240599888777000166570010000000711000000719', 1, '3.00', 1, 1, 0, 23, 20, 0,
        69);
INSERT INTO korva_fis.cte_complemento VALUES (0, 71, '35240599888777000166570010000000691000000695'),
                                             (5, 71, '35240599888777000166570010000000701000000703');
INSERT INTO korva_fis.cte_componente (id_cte_componente, id_cte, id_cte_complemento, nome, valor) VALUES
    (10, 71, 0, 'Nunca', 1.00), (11, 71, 5, 'Diferença frete', 50.00), (12, 71, 5, 'Pedágio', 7.50);
INSERT INTO korva_fis.cte_documento (id_cte_documento, id_cte, modelo, chave_acesso)
VALUES (9, 71, '55', '35240511222333000181550010000004561000004562');
)SQL"));
    // Both complements open an infCTeComp, the one with id 0 included; only its component is
    // dropped. The compComp blocks come after all the keys.
    TCTe cte = Gera(71);
    // A complement: no documents, components or cargo of its own.
    EXPECT_EQ(Blocos(cte.CTe), (QStringList{"CTe", "infCTeComp", "infCTeComp", "compComp", "compComp"}));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("infCTeComp")), N(QStringList{QStringLiteral("chave_467=") + kChave69}));
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("compComp"), 1), N((QStringList{"xNome_471=Pedágio", "vComp_472=7.50"})));
    EXPECT_TRUE(Bloco(cte.CTe, QStringLiteral("CTe")).contains(N(QStringLiteral("chave_467=") + kChave69)));

    // From layout 4 on, a last row with only the complemented CT-e's key.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET versao_modal = '4.00' WHERE id_cte = 71"));
    cte = Gera(71);
    EXPECT_EQ(Blocos(cte.CTe), (QStringList{"CTe", "infCTeComp", "infCTeComp", "compComp", "compComp", "infCTeComp"}));
    // Index 2 is the third infCTeComp, the extra one. It uses the tag chCTE_1414, where the blocks
    // of the complement rows use chave_467.
    EXPECT_EQ(Bloco(cte.CTe, QStringLiteral("infCTeComp"), 2),
              N(QStringList{QStringLiteral("chCTE_1414=") + kChave69}));
}

TEST_F(TextoCTeTest, ChaveNaoGeradaNaoGravaNada)
{
    Executa(QStringLiteral("UPDATE korva_fis.cte SET chave_acesso = '   ' WHERE id_cte = 70"));
    EXPECT_EQ(Erro([this] { Gera(70); }), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    // CT-e 99 does not exist, and the caller gives no key either, so it ends in the same error as
    // a key of blanks.
    EXPECT_EQ(Erro([this] { Gera(99); }), QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    // SetUp leaves the stored text null, and coalesce makes that visible. Any text here would mean
    // that the write came before the key was checked.
    EXPECT_EQ(Valor("SELECT coalesce(arquivo_tx2, 'nulo') FROM korva_fis.cte WHERE id_cte = 70"),
              QStringLiteral("nulo"));
}

TEST_F(TextoCTeTest, HashDoResponsavelTecnicoSobreAChaveDoChamador)
{
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 1"));
    const TCTe cte = Gera(70, kChave70, QStringLiteral("CSRTSEGREDO"));
    const QStringList principal = Bloco(cte.CTe, QStringLiteral("CTe"));
    EXPECT_TRUE(principal.contains(N(QStringLiteral("idCSRT_475=02"))));
    // The expected hash comes from the same HashCSRT function, so this checks which code and key
    // go into it, not the algorithm. The id 2 of the parameters is written with two digits, as 02.
    EXPECT_TRUE(principal.contains(N(QStringLiteral("hashCSRT_476=")
                                     + korva::edoc::HashCSRT(QStringLiteral("CSRTSEGREDO"), kChave70))));
    // Without the installation's code, or without the flag, neither goes.
    const TCTe semCodigo = Gera(70, kChave70);
    // The search covers the entire text and not just the main block. "CSRT" is in capitals in both
    // tag names however the rest is written, so N is not needed.
    EXPECT_FALSE(semCodigo.CTe.join(QLatin1Char('\n')).contains(QLatin1String("CSRT")));
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET envia_hash_resp_tecnico = 0"));
    const TCTe semFlag = Gera(70, kChave70, QStringLiteral("CSRTSEGREDO"));
    EXPECT_FALSE(semFlag.CTe.join(QLatin1Char('\n')).contains(QLatin1String("CSRT")));
}

TEST_F(TextoCTeTest, LoteSemCabecalhoNo400)
{
    QStringList linhas;
    // The number is a double, and the default conversion to text keeps 6 significant digits.
    // Passing through qint64 writes a large number in full instead of with an exponent.
    const double primeiro = Lote(linhas);
    // The version travels as read, blanks included.
    EXPECT_EQ(linhas, (QStringList{"incluirenviCTe", "idLote=" + QString::number(qint64(primeiro)), "versao=3.00 ",
                                   "salvarenviCTe"}));
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET versao_cte_modal = ' 4.00'"));
    linhas.clear();
    const double segundo = Lote(linhas);
    EXPECT_TRUE(linhas.isEmpty());
    // The batch number advances even when no header is written. The leading blank in ' 4.00' does
    // not stop the version from being recognised, although for 3.00 the blank is copied to the
    // text.
    EXPECT_EQ(segundo, primeiro + 1);
}

TEST_F(TextoCTeTest, FalhaAoGuardarOTextoNaoDerrubaODocumento)
{
    {
        // The failure lasts as long as this object, hence the inner braces: the query after them
        // has to run normally. The generator still returns the complete text, so losing the stored
        // copy does not stop the document.
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_fis.cte"));
        const TCTe cte = Gera(70);
        EXPECT_EQ(cte.CTe.last(), QStringLiteral("emaildestinatario=t@w.com"));
    }
    EXPECT_EQ(Valor("SELECT coalesce(arquivo_tx2, 'nulo') FROM korva_fis.cte WHERE id_cte = 70"),
              QStringLiteral("nulo"));

    // Inside the caller's transaction the refused write spoils nothing of it.
    platform::db::Transaction transacao(Data_Base());
    // This change stands for the caller's own work. In PostgreSQL a failed statement blocks the
    // rest of its transaction until a rollback, at least to a savepoint. If gravarTx2NFe let that
    // happen, the commit would keep nothing and the final query would read the 'A' of SetUp
    // instead of 'P'.
    NaSessao(QStringLiteral("UPDATE korva_fis.cte SET situacao = 'P' WHERE id_cte = 69"));
    {
        korva::test::FalhaInjetada falha(Data_Base(), QStringLiteral("korva_nfe.nota_fiscal"));
        korva::edoc::TNFe nota;
        nota.id_nota = 501;
        nota.NFe << QStringLiteral("INCLUIR") << QStringLiteral("SALVAR");
        korva::edoc::gravarTx2NFe(Data_Base(), nota);
    }
    // The second note is written in the same transaction after the failure has been lifted. It
    // shows that the session still accepts statements, and its text is stored while that of note
    // 501 stays null.
    korva::edoc::TNFe nota;
    nota.id_nota = 502;
    nota.NFe << QStringLiteral("INCLUIR") << QStringLiteral("SALVAR");
    korva::edoc::gravarTx2NFe(Data_Base(), nota);
    transacao.Commit();
    EXPECT_EQ(Valor("SELECT situacao FROM korva_fis.cte WHERE id_cte = 69"), QStringLiteral("P"));
    EXPECT_EQ(Valor("SELECT coalesce(arquivo_tx2, 'nulo') FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 501"),
              QStringLiteral("nulo"));
    EXPECT_EQ(Valor("SELECT arquivo_tx2 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 502"),
              QStringLiteral("INCLUIR\r\nSALVAR"));
}

// The window's builder: its company's layout heads the batch, its log gets
// the parties without a billing e-mail, the CSRT is the installation's.
TEST_F(TextoCTeTest, PelaJanela)
{
    auto* janela = platform::ui::CreateForm<TF_eDoc>(nullptr);
    janela->PageControl1->setTabVisible(janela->PageControl1->indexOf(janela->TabSheetNFe), true);
    // The query is closed before its parameter changes and opened again, so that the window stands
    // on note 501 when its context is taken.
    janela->Q_NFe.Close();
    janela->Q_NFe.ParamByName("ID_NOTA_FISCAL")->SetAsInteger(501);
    janela->Q_NFe.Open();
    janela->ConfigurarConexaoManager(QVariant());
    Executa(QStringLiteral("UPDATE korva_nfe.parametros SET versao_cte_modal = '4.00' WHERE codigo_empresa = 2"));

    korva::edoc::GeradorTX2CTe gerador(Data_Base(), janela->ContextoTX2DoCTe());
    QStringList lote;
    gerador.gerarLoteCTe(lote);
    // The version is the third line of the header. Company 2 was set to 4.00 just to tell the
    // companies apart: with its layout the list would be empty, and value(2) would give an empty
    // string instead of failing on the index.
    EXPECT_EQ(lote.value(2), QStringLiteral("versao=3.00 "));

    // The recipient's billing address is blank.
    Executa(QStringLiteral("UPDATE korva_fis.cte SET tomador_papel = 3 WHERE id_cte = 70;"
                           "INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                           "VALUES (9, 21, 'FA', ' ')"));
    TCTe cte;
    cte.id_cte = 70;
    // Clearing the box lets the check on the start of the log see the message of this CT-e and not
    // one left by the earlier steps.
    janela->RichProgresso->clear();
    gerador.gerarCTe(cte);
    EXPECT_EQ(cte.CTe.last(), QStringLiteral("emaildestinatario="));
    EXPECT_TRUE(janela->RichProgresso->toPlainText().startsWith(QStringLiteral("Email não enviado ao Destinatario")))
        << janela->RichProgresso->toPlainText().toStdString();
    // The window was created without a parent, so the test has to delete it. The checks above are
    // EXPECT and do not leave the function early, which would skip this line.
    delete janela;
}

}  // namespace
