-- Collection instructions of a title receivable: what a kind asks of its
-- complement, whether it changes the title, who may use it and who may
-- delete instructions.

ALTER TABLE korva_fin.instrucao_cobranca
    ADD COLUMN necessita_aprovacao numeric(1),
    ADD COLUMN complemento numeric(1),
    ADD COLUMN visivel_titulo_receber numeric(1),
    ADD COLUMN atualiza_titulo numeric(1);

ALTER TABLE korva_rh.funcionario
    ADD COLUMN permite_excluir_instrucoes numeric(1);

CREATE TABLE korva_fin.instrucao_cobranca_usuario (
    codigo_instrucao_cobranca  numeric NOT NULL,
    usuario                    varchar(60) NOT NULL,
    PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);

SELECT korva.cria_esquema('pkg_instrucao_cobranca');
