-- Records an NF-e's cancellation: situation 'C', date, justification and
-- reason, and one row in korva_nfe.nota_fiscal_cancelamento with the choices
-- (reprint, physical reception, destination order) whose effects the real
-- package undoes; a missing invoice raises. Each run adds its row, so a
-- cancellation that ran twice shows.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.cancelar_nfe(p_id_nota_fiscal numeric, p_reimprime_nota numeric,
                                                        p_justificativa varchar, p_data_cancelamento timestamp,
                                                        p_motivo_cancelamento varchar, p_id_recepcao_fisica numeric,
                                                        p_sequencia_pedido_destino numeric)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE korva_nfe.nota_fiscal
       SET situacao = 'C', data_cancelamento = p_data_cancelamento,
           justificativa_cancelamento = p_justificativa, motivo_cancelamento = p_motivo_cancelamento
     WHERE id_nota_fiscal = p_id_nota_fiscal;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Nota fiscal % não encontrada', p_id_nota_fiscal;
    END IF;
    INSERT INTO korva_nfe.nota_fiscal_cancelamento (id_nota_fiscal_cancelamento, id_nota_fiscal, data_cancelamento,
                                                    reimprime_nota, motivo_cancelamento, id_recepcao_fisica,
                                                    sequencia_pedido_destino, usuario, data_registro)
    VALUES (nextval('korva_nfe.sq_nota_fiscal_cancelamento'), p_id_nota_fiscal, p_data_cancelamento, p_reimprime_nota,
            p_motivo_cancelamento, p_id_recepcao_fisica, p_sequencia_pedido_destino,
            nullif(current_setting('korva.usuario', true), ''), korva.agora());
END
$$;
