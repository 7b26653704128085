-- The payment window of titles payable: two-letter settlement kinds, the
-- session's currency rows, the kinds' user and account rights, and the
-- flags and columns the open-titles list reads.
ALTER TABLE korva_fin.tipo_baixa
    ALTER COLUMN tipo TYPE varchar(2),
    ADD COLUMN imprime_cheque_avulso numeric(1);

ALTER TABLE korva_fin.parametros
    ADD COLUMN utiliza_empresa_local_cc numeric(1) DEFAULT 0,
    ADD COLUMN utiliza_liberacao_pagamento numeric(1) DEFAULT 0,
    ADD COLUMN permite_pagamento_antecipado numeric(1) DEFAULT 0,
    ADD COLUMN bloquea_pagamento_valor_maior numeric(1) DEFAULT 0;

ALTER TABLE korva.config_korva
    ADD COLUMN moeda_estrangeira2 numeric,
    ADD COLUMN obrigatorio_aceite_pagamento numeric(1) DEFAULT 0;

ALTER TABLE korva_rh.funcionario
    ADD COLUMN cancelar_liquidacao numeric(1);

ALTER TABLE korva_ven.ordem_venda
    ADD COLUMN numero_referencia_frigorifico varchar(30),
    ADD COLUMN numero_referencia_cliente varchar(30);

ALTER TABLE korva_ger.grupo_empenho
    ADD COLUMN classificacao varchar(30);

ALTER TABLE korva_fis.empresa
    ADD COLUMN codigo_multa numeric,
    ADD COLUMN codigo_mora_diaria numeric,
    ADD COLUMN codigo_despesa numeric,
    ADD COLUMN codigo_desconto numeric,
    ADD COLUMN codigo_abatimento numeric;

SELECT korva.cria_esquema('pkg_tipo_baixa');

CREATE UNLOGGED TABLE korva_fin.temp_moeda_liquidacao_dados (
    pid    integer NOT NULL DEFAULT pg_backend_pid(),
    chave  numeric NOT NULL,
    moeda  numeric
);

CREATE INDEX temp_moeda_liquidacao_pid ON korva_fin.temp_moeda_liquidacao_dados (pid, chave);

CREATE TABLE korva_fin.tipo_baixa_usuario (
    codigo_tipo_baixa  numeric NOT NULL,
    usuario            varchar(60) NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, usuario)
);

CREATE TABLE korva_fin.tipo_baixa_conta_corrente (
    codigo_tipo_baixa          numeric NOT NULL,
    sequencial_conta_corrente  numeric NOT NULL,
    PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
