-- Undoes a CT-e's business effects: the CT-e takes the situation given ('C'
-- cancelled, 'G' denied) and its titles receivable still open (not written
-- off, nothing received) are cancelled as of p_data.
CREATE OR REPLACE FUNCTION pkg_cte.cancelar_cte(p_id_cte numeric, p_data timestamp, p_situacao varchar)
RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
    UPDATE korva_fis.cte SET situacao = p_situacao WHERE id_cte = p_id_cte;
    UPDATE korva_fin.titulo_receber t
       SET situacao = 'C', data_baixa = p_data
     WHERE t.sequencial_titulo_receber IN (SELECT c.sequencial_titulo_receber FROM korva_fis.cte_titulo_receber c
                                            WHERE c.id_cte = p_id_cte)
       AND t.data_baixa IS NULL
       AND coalesce(t.valor_recebido, 0) = 0;
END
$$;
