-- Purchase orders of an incoming invoice: the order's year, number, document
-- number, supplier, status and totals; the link by year and number; the
-- items' pending quantities; the payment conditions of quotations.
CREATE TABLE korva_mat.condicao_pagamento_compra (
    id_condicao_pagamento_compra  numeric PRIMARY KEY,
    descricao                     varchar(100)
);
CREATE TABLE korva_mat.cotacao_compra (
    id_cotacao_compra  numeric PRIMARY KEY,
    ano_processo       numeric,
    numero_processo    numeric
);
CREATE INDEX cotacao_compra_processo ON korva_mat.cotacao_compra (ano_processo, numero_processo);
CREATE TABLE korva_mat.cotacao_compra_fornecedor (
    id_cotacao_compra             numeric NOT NULL REFERENCES korva_mat.cotacao_compra,
    codigo_fornecedor             numeric NOT NULL,
    id_condicao_pagamento_compra  numeric REFERENCES korva_mat.condicao_pagamento_compra,
    PRIMARY KEY (id_cotacao_compra, codigo_fornecedor)
);

ALTER TABLE korva_mat.ordem_compra
    ADD COLUMN ano_ordem_compra numeric,
    ADD COLUMN numero_ordem_compra numeric,
    ADD COLUMN numero_ordem varchar(30),
    ADD COLUMN codigo_fornecedor numeric,
    ADD COLUMN enviada numeric(1),
    ADD COLUMN aprovado varchar(1),
    ADD COLUMN data_baixa date,
    ADD COLUMN valor_total numeric(15,2),
    ADD COLUMN codigo_indice numeric,
    ADD COLUMN ano_processo numeric,
    ADD COLUMN numero_processo numeric,
    ADD COLUMN codigo_empenho varchar(30),
    ADD COLUMN id_integracao varchar(30),
    ADD COLUMN previsao_entrega date,
    ADD COLUMN valor_descontos numeric(15,2),
    ADD COLUMN ipi numeric(15,2),
    ADD COLUMN valor_acrescimos numeric(15,2),
    ADD COLUMN forma_pagamento varchar(200);
CREATE UNIQUE INDEX ordem_compra_ano_numero ON korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_documento ON korva_mat.ordem_compra (trim(numero_ordem));
CREATE INDEX ordem_compra_fornecedor ON korva_mat.ordem_compra (codigo_fornecedor);

ALTER TABLE korva_mat.ordem_compra_entregue
    ADD COLUMN ano_ordem_compra numeric,
    ADD COLUMN numero_ordem_compra numeric;
CREATE UNIQUE INDEX ordem_compra_entregue_chave
    ON korva_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra);
CREATE INDEX ordem_compra_entregue_ordem ON korva_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

ALTER TABLE korva_mat.item_compra
    ADD COLUMN aprovado numeric(1),
    ADD COLUMN quantidade numeric(15,4),
    ADD COLUMN quantidade_recebida numeric(15,4) DEFAULT 0,
    ADD COLUMN valor_unitario numeric(20,7),
    ADD COLUMN valor_total numeric(15,2);

ALTER TABLE korva_mat.material ADD COLUMN tipo_material varchar(1);
ALTER TABLE korva_mat.parametro_materiais ADD COLUMN considera_desc_oc_ne numeric(1);
ALTER TABLE korva_mat.item_entrada ADD COLUMN id_item_compra numeric;

SELECT korva.cria_esquema('pkg_ordem_compra');
