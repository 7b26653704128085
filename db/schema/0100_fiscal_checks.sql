-- Tables and columns read by the shared fiscal and banking checks and by the
-- financial library's utility routines. Other areas add their own columns to
-- the same tables, so everything here is created only when missing.

SELECT korva.cria_esquema(s)
  FROM unnest(ARRAY['korva_rh', 'pkg_titulo_pagar', 'pkg_titulo_receber']) AS s;

-- Configuration: the company's country (5860 keeps the tax inside the price),
-- the national currency index and the default cheque printer.
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS codigo_pais_empresa numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS moeda_nacional numeric;
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS marca_impressora_cheque varchar(30);
ALTER TABLE korva.config_korva ADD COLUMN IF NOT EXISTS porta_impressao_cheque varchar(30);

-- Tax situations (CST) and their deferral flag.
CREATE TABLE IF NOT EXISTS korva_fis.situacao_tributaria (
    codigo_situacao_tributaria varchar(3) PRIMARY KEY
);
ALTER TABLE korva_fis.situacao_tributaria ADD COLUMN IF NOT EXISTS diferimento numeric(1);

-- Natures of operation with their DIEF substitution-operation codes.
CREATE TABLE IF NOT EXISTS korva_mat.natureza_operacao (
    codigo_natureza_operacao numeric PRIMARY KEY
);
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS tipo_natureza varchar(2);
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS operacao_st_dief numeric;
ALTER TABLE korva_mat.natureza_operacao ADD COLUMN IF NOT EXISTS operacao_st_dief_sem numeric;

-- Incoming invoices and their items, as far as the ICMS apportionment reads them.
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada (
    sequencial_nota_entrada numeric PRIMARY KEY
);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS codigo_indice numeric;
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2);
ALTER TABLE korva_mat.nota_entrada ADD COLUMN IF NOT EXISTS valor_servico numeric(15,2);

CREATE TABLE IF NOT EXISTS korva_mat.item_entrada (
    sequencial_item_entrada numeric PRIMARY KEY
);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric;
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS desconto_nota numeric(15,2);
ALTER TABLE korva_mat.item_entrada ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2);
CREATE INDEX IF NOT EXISTS item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada);

-- Boleto printing homologated per current account and collection kind.
CREATE TABLE IF NOT EXISTS korva_fin.homologacao_boleto (
    id_especie_cobranca        numeric NOT NULL,
    sequencial_conta_corrente  numeric NOT NULL
);
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS versao_patch varchar(30);
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS homologado numeric(1);
ALTER TABLE korva_fin.homologacao_boleto ADD COLUMN IF NOT EXISTS chave_boleto varchar(200);

-- Employees: the database user and the CT-e manifest permission (null allows).
CREATE TABLE IF NOT EXISTS korva_rh.funcionario (
    username varchar(60)
);
ALTER TABLE korva_rh.funcionario ADD COLUMN IF NOT EXISTS cte_permitir_faturar numeric(1);

-- Business entities and their active flag.
CREATE TABLE IF NOT EXISTS korva_ven.entidade (
    id_entidade numeric PRIMARY KEY
);
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS ativa numeric(1);

-- Cheque printer per workstation.
CREATE TABLE IF NOT EXISTS korva_fin.parametro_impressao_cheque (
    estacao_trabalho varchar(100) NOT NULL
);
ALTER TABLE korva_fin.parametro_impressao_cheque ADD COLUMN IF NOT EXISTS marca_impressora varchar(30);
ALTER TABLE korva_fin.parametro_impressao_cheque ADD COLUMN IF NOT EXISTS porta_impressao varchar(30);

-- Due dates released below the minimum term, per title payable and releasing
-- user (read by the stand-in of pkg_titulo_pagar.liberacaovencimentopagar).
CREATE TABLE IF NOT EXISTS korva_fin.liberacao_vencimento_pagar (
    codigo_empresa     numeric NOT NULL,
    codigo_fornecedor  numeric NOT NULL,
    numero_titulo      varchar(30) NOT NULL,
    usuario_liberado   varchar(60) NOT NULL,
    data_vencimento    date NOT NULL
);
