-- What the outgoing invoice's NF-e text reads: the invoice's totals, carrier
-- and observations, its tax lines, the payment condition's kind, the
-- company's outgoing-text settings and the list of producer companies.
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS data_emissao timestamp(0);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS total_produtos numeric(15,2);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS descontos numeric(15,2);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS frete numeric(15,2);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS despesas_acessorias numeric(15,2);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS tipo_frete varchar(1);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS especie_volumes varchar(30);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS observacoes varchar(2000);
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS numero_selo_fiscal varchar(30);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal numeric(1) DEFAULT 0;
ALTER TABLE korva_fis.empresa ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe numeric(1) DEFAULT 3;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS valida_suframa numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.cliente ADD COLUMN IF NOT EXISTS sequencial_tabela_pauta numeric;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_orgao_publico numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.categoria_pedido ADD COLUMN IF NOT EXISTS categoria_serosa numeric(1) DEFAULT 0;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_categoria_saida numeric;
ALTER TABLE korva_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_nota_complementada numeric;
ALTER TABLE korva_ven.condicao_pagamento ADD COLUMN IF NOT EXISTS tipo_condicao numeric(1);
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida numeric(1) DEFAULT 1;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.parametros ADD COLUMN IF NOT EXISTS aliquota_icms_frete numeric(7,2);
CREATE TABLE IF NOT EXISTS korva_fis.tributacao_saida (
    id_tributacao_saida      numeric PRIMARY KEY,
    sequencial_nota_saida    numeric NOT NULL,
    -- the item: item_saida_produto (billing), item_nota_servico (loose invoice)
    -- or item_nota_devolucao (return of purchases), by the invoice's kind
    id_item                  numeric,
    codigo_tipo_imposto      numeric NOT NULL,
    codigo_natureza_operacao numeric,
    codigo_tipo_tributacao   numeric,
    situacao_tributaria      varchar(3),
    modalidade               numeric(1),
    base_calculo             numeric(15,2),
    reducao                  numeric(7,2),
    aliquota                 numeric(7,2),
    valor                    numeric(15,2),
    -- ICMS lines: the substitution part
    base_calculo_st          numeric(15,2),
    reducao_st               numeric(7,2),
    aliquota_st              numeric(7,2),
    valor_st                 numeric(15,2),
    observacoes              varchar(255)
);
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);
CREATE TABLE IF NOT EXISTS korva_ven.empresa_produtora_nfe (
    cnpj          varchar(14) PRIMARY KEY,
    nome_produtor varchar(100)
);
CREATE TABLE IF NOT EXISTS korva_mat.categoria_nota_saida (
    sequencial_categoria_saida numeric PRIMARY KEY,
    descricao                  varchar(100),
    nota_complemento           numeric(1) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_desconto (
    id_nota_saida_desconto numeric PRIMARY KEY,
    sequencial_nota_saida  numeric NOT NULL,
    descricao              varchar(100),
    valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON korva_mat.nota_saida_desconto (sequencial_nota_saida);
