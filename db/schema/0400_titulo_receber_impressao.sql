-- Titles receivable as the boleto and duplicate printers read and mark them,
-- with the clients, places, invoices and orders they are printed with. Other
-- areas use the same tables, so everything is created only when missing.

SELECT korva.cria_esquema('korva_coop');

-- Configuration: the cooperative code (> 0 prints the invoice note on the
-- cooperative boletos) and which due date duplicates print ('O' = the original).
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);

-- Places (korva_fin.cidade, korva_fin.cep) come with the incoming invoices.

-- Clients with their main and billing addresses.
CREATE TABLE IF NOT EXISTS korva_fin.cliente (
    codigo_cliente numeric PRIMARY KEY
);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS razao_social varchar(150);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS cgc varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS endereco varchar(150);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS bairro varchar(100);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(150);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS numero_cobranca varchar(10);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS bairro_cobranca varchar(100);
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS cep_cobranca varchar(9);

CREATE TABLE IF NOT EXISTS korva_fin.representante (
    codigo_representante numeric PRIMARY KEY
);
ALTER TABLE korva_fin.representante ADD COLUMN IF NOT EXISTS razao_social varchar(150);

CREATE TABLE IF NOT EXISTS korva_fin.banco (
    codigo_banco numeric PRIMARY KEY
);
ALTER TABLE korva_fin.banco ADD COLUMN IF NOT EXISTS nome varchar(100);

CREATE TABLE IF NOT EXISTS korva_fin.especie_cobranca (
    id_especie_cobranca numeric PRIMARY KEY
);
ALTER TABLE korva_fin.especie_cobranca ADD COLUMN IF NOT EXISTS descricao varchar(100);

-- Titles receivable: SITUACAO and SITUACAO_DUPLICATA go from 'G' (generated)
-- to 'I' (printed) when the boleto or the duplicate is printed.
CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber (
    sequencial_titulo_receber numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_empresa numeric;
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_representante numeric;
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS codigo_banco numeric;
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS id_especie_cobranca numeric;
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS numero_titulo varchar(30);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS numero_titulo_banco varchar(30);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_vencimento timestamp(0);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_vencimento_original timestamp(0);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS valor numeric(15,2);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS desconto numeric(15,2);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_desconto timestamp(0);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS abatimento numeric(15,2);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS mora_diaria numeric(15,2);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao varchar(1);
ALTER TABLE korva_fin.titulo_receber ADD COLUMN IF NOT EXISTS situacao_duplicata varchar(1);

-- Invoice lines kept with a title (day, invoice number, series, value).
CREATE TABLE IF NOT EXISTS korva_fin.titulo_receber_observacao (
    id_titulo_receber_observacao numeric PRIMARY KEY
);
ALTER TABLE korva_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric;
ALTER TABLE korva_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao1 varchar(100);
ALTER TABLE korva_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao2 varchar(100);
ALTER TABLE korva_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao3 varchar(100);
ALTER TABLE korva_fin.titulo_receber_observacao ADD COLUMN IF NOT EXISTS observacao4 numeric(15,2);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
    ON korva_fin.titulo_receber_observacao (sequencial_titulo_receber);

-- Outgoing invoices, orders and their items.
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida (
    sequencial_nota_saida numeric PRIMARY KEY
);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS nota_saida numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS data_saida timestamp(0);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_cliente numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);

CREATE TABLE IF NOT EXISTS korva_ven.pedido (
    sequencial_pedido numeric PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_ven.item_pedido (
    sequencial_item_pedido numeric PRIMARY KEY
);
ALTER TABLE korva_ven.item_pedido ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
ALTER TABLE korva_ven.item_pedido ADD COLUMN IF NOT EXISTS desconto_contratual numeric(15,2);

-- Point-of-sale sales and the rural properties they were made to.
CREATE TABLE IF NOT EXISTS korva_coop.propriedade_rural (
    id_propriedade_rural numeric PRIMARY KEY
);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS endereco varchar(150);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cidade varchar(100);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS cep varchar(9);
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS uf varchar(2);

CREATE TABLE IF NOT EXISTS korva_fin.venda_pdv (
    id_venda_pdv numeric PRIMARY KEY
);
ALTER TABLE korva_fin.venda_pdv ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;

-- What a title comes from: an outgoing invoice, an order or a point-of-sale sale.
CREATE TABLE IF NOT EXISTS korva_fin.relacionamento_titulo_receber (
    id_relacionamento_titulo_receber numeric PRIMARY KEY
);
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric;
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric;
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
ALTER TABLE korva_fin.relacionamento_titulo_receber ADD COLUMN IF NOT EXISTS id_venda_pdv numeric;
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo
    ON korva_fin.relacionamento_titulo_receber (sequencial_titulo_receber);

-- Collection instructions given to titles and their kinds.
CREATE TABLE IF NOT EXISTS korva_fin.instrucao_cobranca (
    codigo_instrucao_cobranca numeric PRIMARY KEY
);
ALTER TABLE korva_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS descricao varchar(100);
ALTER TABLE korva_fin.instrucao_cobranca ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1);

CREATE TABLE IF NOT EXISTS korva_fin.instrucao_titulo (
    sequencial_instrucao_receber numeric PRIMARY KEY
);
ALTER TABLE korva_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric;
ALTER TABLE korva_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric;

-- Loads (romaneios) whose invoices the duplicate printer may fall back on.
CREATE TABLE IF NOT EXISTS korva_ven.romaneio (
    sequencial_romaneio numeric PRIMARY KEY
);
