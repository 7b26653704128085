-- Records an NF-e's cancellation: situation 'C', date, justification and
-- reason. The reprint flag, the physical reception and the destination order
-- are the callers' choices for the effects this stand-in does not undo; a
-- missing invoice raises.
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
END
$$;
