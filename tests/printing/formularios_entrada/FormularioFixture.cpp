/*
 * Loads a known invoice into a PostgreSQL test database before each test, then offers ways to vary
 * that invoice and to read back what a form printed. SetUp opens the connection, empties the
 * tables, inserts the golden rows and sets the session's clock, in that order. The data helpers
 * change rows through Exec or a bound query, so they must run before the print they should affect.
 * Reading starts at the printer's document: Em cuts from Linha, Linha picks from Pagina, and
 * ComparaComGrade sets whole pages against a grid file.
 */
#include "tests/printing/formularios_entrada/FormularioFixture.h"

#include "platform/dotmatrix/Fonte.h"
#include "tests/support/TestDatabase.h"

#include <QFile>
#include <QTextStream>

#include <libpq-fe.h>

#include <map>
#include <stdexcept>

namespace korva::test {

namespace {

using platform::dotmatrix::Fonte;
using platform::dotmatrix::TTipoFonte;

// Rows that point at others go first: titles before their species, items and taxes before the
// invoice, the invoice before supplier, client and company. A table newly seeded in kNotaDourada
// needs its DELETE here too, or its fixed keys meet the rows of the test before.
const char* const kLimpa = R"SQL(
DELETE FROM korva_fin.titulo_pagar; DELETE FROM korva_fin.especie_titulo;
DELETE FROM korva_mat.tributacao_entrada; DELETE FROM korva_mat.item_entrada; DELETE FROM korva_mat.nota_entrada;
DELETE FROM korva_ven.produto; DELETE FROM korva_mat.material; DELETE FROM korva_fis.classificacao_fiscal;
DELETE FROM korva_mat.natureza_operacao; DELETE FROM korva_ven.transportadora; DELETE FROM korva_fin.cliente;
DELETE FROM korva_mat.fornecedor; DELETE FROM korva_ven.entidade; DELETE FROM korva_fin.cidade;
DELETE FROM korva_fin.cep; DELETE FROM korva_pec.propriedade_rural; DELETE FROM korva_ven.parametros;
DELETE FROM korva_mat.categoria_nota_entrada; DELETE FROM korva_fis.empresa;
DELETE FROM korva_mat.nota_saida_sequencia; DELETE FROM korva_mat.conta_corrente_estoque;
DELETE FROM korva_coop.propriedade_rural;
)SQL";

// The amounts agree with one another: items 625,00 + 500,00 + 0 give total_produtos 1125,00; with
// freight 66,25 and IPI 10,00 that makes valor_total 1201,25, which the three TIT titles (400,00 +
// 400,00 + 401,25) split. The DUP title of 99,99 stands outside that sum. The client's name and
// document differ between entidade and cliente, so a printed value shows which table it came from.
// Change one amount and the others, the grid files and the tests' literals must follow.
const char* const kNotaDourada = R"SQL(
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, uf) VALUES
    (3, 'Empresa Três', 'Três', 'MT'), (4, 'Empresa Quatro', 'Quatro', 'MT'), (5, 'Empresa Cinco', 'Cinco', 'MT'),
    (6, 'Empresa Seis', 'Seis', 'MT');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, frete)
VALUES (11801, 'Compra de insumos', 0);
INSERT INTO korva_fin.cidade (id_cidade, descricao, uf) VALUES (11802, 'Várzea Grande', 'MT');
INSERT INTO korva_ven.entidade (id_entidade, ativa, codigo_entidade, tipo_entidade, cpf_cnpj, nome, uf, fone,
                                inscricao_estadual, logradouro, numero_endereco, bairro, municipio, cep) VALUES
    (11801, 1, 4321, 'F', '12.345.678/0001-95', 'Fazenda Boa Esperança Ltda', 'MT', '(65) 3322-1100',
     '13.123.456-7', 'Rua das Palmeiras', '120', 'Centro', 'Cuiabá', '78000000'),
    (11802, 1, 8765, 'C', '123.456.789-01', 'Açougue Bom Preço', 'MT', '(65) 3681-2000', 'ISENTO', 'Av. Brasil',
     '45', 'Jardim', 'Várzea Grande', '78110000');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade)
VALUES (11801, 'Fazenda Boa Esperança Ltda', 11801);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, uf, id_entidade, inscricao_estadual, endereco,
                               numero, bairro, cep, id_cidade, fone)
VALUES (11802, 'Açougue Bom Preço Ltda', '98.765.432/0001-10', 'MT', 11802, '13.765.432-1', 'Av. Brasil', '45',
        'Jardim', '78110-000', 11802, '(65) 3681-2000');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco,
                                      numero, bairro, cidade, uf, placa_veiculo)
VALUES (11801, 'Transportes Rápido Sul', '11.222.333/0001-81', '13.555.777-9', 'Rod. BR 364', 'km 10', 'Distrito',
        'Rondonópolis', 'MT', 'ABC1D23');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome)
VALUES (1102, 'Compra para comercialização de insumos e embalagens');
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, codigo_classificacao) VALUES
    (11801, '39211900', '3921'), (11802, '39202019', '3920');
INSERT INTO korva_mat.material (codigo_material, nome, tipo_material, id_classificacao_fiscal) VALUES
    (11801, 'Bandeja de isopor', 'M', 11801), (11802, 'Filme plástico', 'P', 11802),
    (11803, 'Montagem de paletes', 'S', NULL);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, id_classificacao_fiscal) VALUES
    (11801, 11801, 11801), (11802, 11802, NULL);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, codigo_cliente,
    nota_entrada, serie, especie, origem, data_emissao, data_entrada, total_produtos, valor_total, frete, descontos,
    despesas_acessorias, observacoes, sequencial_categoria_entrada, sequencial_transportadora, especie_volumes,
    peso_bruto, peso_liquido)
VALUES (11801, 6, 11801, 11802, 123, '1', 'NF', 'M', '2024-07-01', '2024-07-03', 1125.00, 1201.25, 66.25, 0, 0,
        E'Entrega parcial do pedido 557, conferida pelo almoxarifado\r\nna presença do motorista; saldo a entregar em agosto.',
        11801, 11801, 'CAIXAS', 1500.5, 1450);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
    codigo_natureza_operacao, quantidade_und, unidade_entrada, valor_unitario_item, valor_unitario, valor_total,
    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_ipi_nfe, detalhes) VALUES
    (11801, 11801, 11801, 1102, 500, 'UN', 1.25, 1.30, 625.00, '000', 12, 625.00, 75.00, 0, NULL),
    (11802, 11801, 11802, 1102, 20, 'RL', 25.00, 26.00, 500.00, '020', 17, 500.00, 85.00, 10.00, NULL),
    (11803, 11801, 11803, 1102, 0, 'SV', 0, 0, 0, '090', 0, 0, 0, 0,
     'Montagem de paletes com cantoneiras e fitas de arquear');
INSERT INTO korva_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada,
                                          codigo_tipo_imposto, imposto_creditado)
VALUES (11801, 11801, 11, 5.00);
INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie) VALUES (11801, 'TIT'), (11802, 'DUP');
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento, valor,
                                    sequencial_especie_titulo, sequencial_nota_entrada) VALUES
    (11801, '123/1', '2024-08-01', 400.00, 11801, 11801), (11802, '123/X', '2024-08-15', 99.99, 11802, 11801),
    (11803, '123/2', '2024-09-01', 400.00, 11801, 11801), (11804, '123/3', '2024-10-01', 401.25, 11801, 11801);
INSERT INTO korva_ven.parametros (codigo_empresa, controla_numeracao_nota, especie, serie, imprime_tipo_nota)
VALUES (6, 1, 'NF', '1', 2);
)SQL";

// Turns the fonts field of a grid line into a set of fonts: "negrito+comp17" gives both flags, an
// empty field gives the empty set. A name missing from the map makes at() throw std::out_of_range,
// so a misspelt grid stops the test instead of comparing with fewer fonts.
TTipoFonte FontesDe(const QString& nomes)
{
    static const std::map<QString, Fonte> fontes{
        {"negrito", Fonte::negrito}, {"italico", Fonte::italico}, {"sublinhado", Fonte::sublinhado},
        {"expandido", Fonte::expandido}, {"normal", Fonte::normal}, {"comp12", Fonte::comp12},
        {"comp15", Fonte::comp15},   {"comp17", Fonte::comp17},   {"comp20", Fonte::comp20}};
    TTipoFonte fonte;
    // Splitting an empty field would yield one empty name, which the map does not hold; skipping
    // empty parts lets a line without fonts through.
    for (const QString& nome : nomes.split(u'+', Qt::SkipEmptyParts))
        fonte |= fontes.at(nome);
    return fonte;
}

// Rows as text (trailing blanks dropped, trailing empty rows too) and, for
// every printed character, its fonts.
QStringList Descreve(const platform::dotmatrix::Page& pagina)
{
    // The result is one string a row, such as "18|T01| 1:4": row number, text, then column and
    // font flags in hexadecimal. Expected and actual pages both pass through here, so a difference
    // in text or font shows up as a difference between two readable lines.
    QStringList linhas;
    // Rows and columns of a page count from 1, in contrast to the string lists built from them.
    for (int linha = 1; linha <= pagina.LastRow(); ++linha) {
        QString texto = pagina.RowText(linha);
        while (texto.endsWith(u' '))
            texto.chop(1);
        QString fontes;
        for (int coluna = 1; coluna <= texto.size(); ++coluna) {
            // Blanks are passed over, so a font set on an empty cell does not count as a
            // difference; nor does a character whose font set is empty add anything to the list.
            const auto celula = pagina.CellAt(linha, coluna);
            if (celula && celula->ch != u' ' && celula->fonte)
                fontes += QStringLiteral(" %1:%2").arg(coluna).arg(celula->fonte.toInt(), 0, 16);
        }
        // The text and the fonts go in through one arg call, which replaces both places at once.
        // Chained calls would take a "%3" inside a printed text for a placeholder.
        linhas.append(QStringLiteral("%1|%2|%3").arg(linha, 2).arg(texto, fontes));
    }
    // From the first bar on, an empty row reads "|" (no text, no fonts). Empty rows go only from
    // the end; those between printed rows stay.
    while (!linhas.isEmpty() && linhas.last().section(u'|', 1) == u"|")
        linhas.removeLast();
    return linhas;
}

}  // namespace

ListaNotasTeste::ListaNotasTeste()
{
    // The columns must be declared before CreateDataSet, which builds the dataset from them. This
    // constructor adds no row, which is how a test gets a list that stands on no invoice.
    for (const char* campo : {"SEQUENCIAL_NOTA_ENTRADA", "CODIGO_CLIENTE", "SEQUENCIAL_TRANSPORTADORA", "NOTA_ENTRADA"})
        notas_.AddField(QLatin1String(campo), platform::db::FieldType::BCD);
    notas_.CreateDataSet();
}

// Delegating first means the dataset already exists when Append runs.
ListaNotasTeste::ListaNotasTeste(qint64 nota, qint64 cliente, qint64 transportadora) : ListaNotasTeste()
{
    notas_.Append();
    notas_.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->SetAsInteger(nota);
    // A zero key is not written: the field stays unassigned, as in a list row where no client was
    // chosen. The carrier below follows the same rule.
    if (cliente)
        notas_.FieldByName("CODIGO_CLIENTE")->SetAsInteger(cliente);
    if (transportadora)
        notas_.FieldByName("SEQUENCIAL_TRANSPORTADORA")->SetAsInteger(transportadora);
    notas_.Post();
    // As the lists keep their rows: posted changes wait in the cache.
    notas_.SetCachedUpdates(true);
}

// The order matters: Exec needs the open connection, and the golden rows carry fixed keys that can
// go in only once the old ones are gone.
void FormularioFixture::SetUp()
{
    banco.SetConnInfo(QString::fromStdString(ConnInfo()));
    banco.Open();
    Exec(QString::fromUtf8(kLimpa));
    Exec(QString::fromUtf8(kNotaDourada));
    // The last argument false makes the setting last for the session rather than for one
    // transaction, so it holds through the statements a form runs later on this connection.
    Exec(QStringLiteral("SELECT set_config('korva.agora', '2024-07-03 14:25:36', false)"));
    // The set-up dialog was shown before on this component (its own tests say otherwise).
    printer.SetTag(1);
}

// Closing ends the session and with it settings such as korva.agora. Committed rows stay in the
// tables until the next SetUp deletes them.
void FormularioFixture::TearDown() { banco.Close(); }

// PQexec accepts several statements separated by semicolons and, outside an open transaction, runs
// them as one: if the INSERT of a DELETE-and-INSERT pair fails, the DELETE is undone too. A
// failure becomes an exception that carries the server's message and the SQL.
void FormularioFixture::Exec(const QString& sql)
{
    PGresult* resultado = PQexec(banco.Handle(), sql.toUtf8().constData());
    const auto status = PQresultStatus(resultado);
    // The message belongs to the result, so it is copied into a string before PQclear frees it.
    const std::string erro = PQresultErrorMessage(resultado);
    PQclear(resultado);
    // Both outcomes count as success because the last statement may be a SELECT, as with
    // set_config in SetUp.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw std::runtime_error(erro + " in: " + sql.toStdString());
}

// Gives the first column of the first row as text. No row and a NULL both come back as an empty
// string, so a test that must tell them apart has to do it in its SQL.
QString FormularioFixture::Valor(const QString& sql)
{
    const auto resultado = banco.Execute(sql);
    if (PQntuples(resultado.get()) == 0 || PQgetisnull(resultado.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(resultado.get(), 0, 0));
}

// Item i gets the key nota * 1000 + i and the price 10 + i: item 2 of invoice 11801 is 11801002 at
// 12,00. The three-digit names sort in number order, and keys of neighbouring invoices stay apart
// up to 999 items. A quantity of 0 leaves the invoice without items, since generate_series(1, 0)
// is empty. The invoice's own totals are not recalculated.
void FormularioFixture::ItensNumerados(int quantidade, qint64 nota)
{
    Exec(QStringLiteral("DELETE FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1;"
                        "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                        "  codigo_material, codigo_natureza_operacao, quantidade_und, unidade_entrada,"
                        "  valor_unitario_item, valor_total, icms, detalhes)"
                        " SELECT %1 * 1000 + i, %1, 11801, 1102, 1, 'UN', 10 + i, 10 + i, 12,"
                        "        'Item ' || to_char(i, 'FM000') FROM generate_series(1, %2) i")
             .arg(nota)
             .arg(quantidade));
}

// The text travels as a bound parameter, so quotes, line breaks and percent signs need no
// escaping, unlike text put into the SQL with arg.
void FormularioFixture::Observacoes(const QString& texto, qint64 nota)
{
    platform::db::Query q(&banco);
    q.SQL().SetText(QStringLiteral("UPDATE korva_mat.nota_entrada SET observacoes = :texto WHERE sequencial_nota_entrada = :nota"));
    q.ParamByName(QStringLiteral("texto"))->SetAsString(texto);
    q.ParamByName(QStringLiteral("nota"))->SetAsInteger(nota);
    q.ExecSQL();
}

// The DELETE removes the invoice's titles whatever their species, the DUP one included. Title i is
// worth 100 * i and falls due i days after 1 August: T05 is 500,00 on 06/08/2024.
void FormularioFixture::TitulosNumerados(int quantidade, qint64 nota)
{
    Exec(QStringLiteral("DELETE FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1;"
                        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento,"
                        "  valor, sequencial_especie_titulo, sequencial_nota_entrada)"
                        " SELECT %1 * 100 + i, 'T' || to_char(i, 'FM00'), DATE '2024-08-01' + i, 100 * i, 11801, %1"
                        "   FROM generate_series(1, %2) i")
             .arg(nota)
             .arg(quantidade));
}

// The invoice row is copied as JSON: the object on the right of || overrides key, company and
// number, and the rest keeps the golden values, columns added to the table later included. Items
// and titles list their columns by hand, so a new column there must be added here. Their keys move
// by nota * 10: item 11801 copied to invoice 11810 becomes 129901. The printed number equals the
// key until a test changes it.
void FormularioFixture::CopiaNota(qint64 nota, int empresa)
{
    Exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada"
                        " SELECT (jsonb_populate_record(NULL::korva_mat.nota_entrada, to_jsonb(n) || jsonb_build_object("
                        "   'sequencial_nota_entrada', %2, 'codigo_empresa', %3, 'nota_entrada', %2))).*"
                        "   FROM korva_mat.nota_entrada n WHERE sequencial_nota_entrada = %1;"
                        "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                        "  codigo_material, codigo_natureza_operacao, quantidade_und, unidade_entrada,"
                        "  valor_unitario_item, valor_unitario, valor_total, codigo_situacao_tributaria, icms,"
                        "  base_calculo_icms, valor_icms_nfe, valor_ipi_nfe, detalhes)"
                        " SELECT sequencial_item_entrada + %2 * 10, %2, codigo_material, codigo_natureza_operacao,"
                        "  quantidade_und, unidade_entrada, valor_unitario_item, valor_unitario, valor_total,"
                        "  codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe, valor_ipi_nfe, detalhes"
                        "  FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1;"
                        "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, numero_titulo, data_vencimento,"
                        "  valor, sequencial_especie_titulo, sequencial_nota_entrada)"
                        " SELECT sequencial_titulo_pagar + %2 * 10, numero_titulo, data_vencimento, valor,"
                        "  sequencial_especie_titulo, %2 FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1")
             .arg(kNota)
             .arg(nota)
             .arg(empresa));
}

// The page index counts from 0. A page past the end gives an empty list, so an expectation on it
// fails with empty text. Empty rows before the last stay in the list: row n is found at n - 1.
QStringList FormularioFixture::Pagina(int indice) const
{
    const auto paginas = Documento().Pages();
    if (indice >= static_cast<int>(paginas.size()))
        return {};
    QStringList linhas;
    const auto& pagina = paginas[static_cast<size_t>(indice)];
    for (int linha = 1; linha <= pagina.LastRow(); ++linha) {
        QString texto = pagina.RowText(linha);
        while (texto.endsWith(u' '))
            texto.chop(1);
        linhas.append(texto);
    }
    return linhas;
}

// The page counts from 0 but the row from 1, as on the form. A row outside the page reads as an
// empty string.
QString FormularioFixture::Linha(int pagina, int linha) const
{
    const QStringList linhas = Pagina(pagina);
    return linha >= 1 && linha <= linhas.size() ? linhas[linha - 1] : QString();
}

// Rows have lost their trailing blanks, so the result is shorter than `tamanho` where the row ends
// early: 40 characters asked of a row that ends after 30 give 30, without padding.
QString FormularioFixture::Em(int pagina, int linha, int coluna, int tamanho) const
{
    return Linha(pagina, linha).mid(coluna - 1, tamanho);
}

// The ASSERT macros return from this function alone; the calling test goes on after a failure
// here.
void FormularioFixture::ComparaComGrade(const QString& nome) const
{
    QFile arquivo(QStringLiteral(KORVA_FIXTURES_DIR "/formularios_entrada/%1.grade").arg(nome));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly | QIODevice::Text)) << arquivo.fileName().toStdString();
    QTextStream entrada(&arquivo);
    entrada.setEncoding(QStringConverter::Utf8);
    std::vector<platform::dotmatrix::Page> esperadas;
    while (!entrada.atEnd()) {
        const QString linha = entrada.readLine();
        if (linha.isEmpty() || linha.startsWith(u'#'))
            continue;
        // Text may itself hold semicolons: the first four fields are fixed and the rest is joined
        // again below, so "1;18;12;negrito;A;B" places "A;B".
        const QStringList campos = linha.split(u';');
        ASSERT_GE(campos.size(), 5) << linha.toStdString();
        const int pagina = campos[0].toInt();
        // Page numbers in the grid count from 1. A line for page 3 creates the pages before it as
        // well, and one without lines is expected to be blank.
        while (static_cast<int>(esperadas.size()) < pagina)
            esperadas.emplace_back();
        esperadas[static_cast<size_t>(pagina - 1)].Place(campos[1].toInt(), campos[2].toInt(),
                                                         campos.mid(4).join(u';'), FontesDe(campos[3]));
    }
    const auto atuais = Documento().Pages();
    // The counts must agree before the loop indexes both lists with the same i.
    ASSERT_EQ(atuais.size(), esperadas.size()) << nome.toStdString();
    for (size_t i = 0; i < esperadas.size(); ++i) {
        const QStringList esperado = Descreve(esperadas[i]);
        const QStringList atual = Descreve(atuais[i]);
        // Whole pages are compared as one string, so a failure shows the differing rows together,
        // and the remaining pages are still checked.
        EXPECT_EQ(atual.join(u'\n').toStdString(), esperado.join(u'\n').toStdString())
            << nome.toStdString() << ", página " << i + 1;
    }
}

}  // namespace korva::test
