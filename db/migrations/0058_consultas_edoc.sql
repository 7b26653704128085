-- What the e-document window looks up of coupons, CT-e and MDF-e.
CREATE TABLE korva_pdv.cupom (
    id_cupom                     numeric PRIMARY KEY,
    codigo_empresa               numeric NOT NULL,
    sequencial_categoria_pedido  numeric,
    chave_acesso                 varchar(44)
);

CREATE TABLE korva_pdv.categoria_pedido (
    sequencial_categoria_pedido  numeric PRIMARY KEY,
    descricao                    varchar(100),
    cnpj_intermediador           varchar(14),
    identificacao_perfil         varchar(60)
);

CREATE TABLE korva_fis.categoria_cte (
    id_categoria_cte                numeric PRIMARY KEY,
    descricao                       varchar(100),
    documento_emitido_fora_sistema  numeric(1)
);

CREATE TABLE korva_fis.mdfe (
    id_mdfe                  numeric PRIMARY KEY,
    codigo_empresa           numeric NOT NULL,
    modelo_codigo_documento  varchar(2),
    situacao_mdfe            varchar(1)
);

ALTER TABLE korva_fis.cte ADD COLUMN recebedor_id_entidade numeric;
ALTER TABLE korva_fis.cte ADD COLUMN tomador_papel numeric(1);
ALTER TABLE korva_fis.cte ADD COLUMN id_categoria_cte numeric;
