-- Stand-in: the automatic withdrawal instruction of a title registered at a
-- bank (its instruction 1 went out in a remittance): one instruction 2
-- (withdrawal) waiting for the next remittance. A title that already has one
-- waiting, or that was never sent, gets nothing. True when one was made.
CREATE OR REPLACE FUNCTION pkg_instrucao_titulo.gerar_instrucao_retirada_auto(p_sequencial_titulo_receber numeric)
RETURNS boolean
LANGUAGE plpgsql AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo
                    WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
                      AND codigo_instrucao_cobranca = 1 AND sequencial_remessa IS NOT NULL)
       OR EXISTS (SELECT 1 FROM korva_fin.instrucao_titulo
                   WHERE sequencial_titulo_receber = p_sequencial_titulo_receber
                     AND codigo_instrucao_cobranca = 2 AND sequencial_remessa IS NULL) THEN
        RETURN false;
    END IF;
    INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber,
                                            codigo_instrucao_cobranca, data, data_criacao, usuario_criacao,
                                            complemento, observacao)
    VALUES (nextval('korva_fin.sq_instrucao_titulo'), p_sequencial_titulo_receber, 2, korva.agora()::date,
            korva.agora(), current_user, '.', 'Retirada automática: título identificado em crédito');
    RETURN true;
END
$$;
