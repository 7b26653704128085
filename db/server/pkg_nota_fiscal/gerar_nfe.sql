-- Rebuilds the header of the NF-e of an invoice from the invoice itself:
-- number, series, issue date, total and company. Outgoing origins (F, A, DE)
-- read korva_mat.nota_saida, incoming ones (ES, FE, FEA, FEM, DS)
-- korva_mat.nota_entrada. Only an existing NF-e is rebuilt (p_regerar 1);
-- its key, situation, issue form and texts stay.
CREATE OR REPLACE FUNCTION pkg_nota_fiscal.gerar_nfe(p_sequencial_nota numeric, p_origem varchar, p_regerar numeric)
RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
    v_linhas integer;
BEGIN
    IF coalesce(p_regerar, 0) <> 1 THEN
        RAISE EXCEPTION 'Somente a regeração de uma NF-e existente é possível (nota %, origem %).',
            p_sequencial_nota, p_origem;
    END IF;
    IF p_origem IN ('F', 'A', 'DE') THEN
        UPDATE korva_nfe.nota_fiscal n
           SET numero_documento = s.nota_saida, serie = s.serie, data_emissao = s.data_saida::date,
               valor_total = s.valor_total, codigo_empresa = s.codigo_empresa
          FROM korva_mat.nota_saida s
         WHERE s.sequencial_nota_saida = p_sequencial_nota
           AND n.sequencial_nota = p_sequencial_nota AND n.origem = p_origem;
    ELSIF p_origem IN ('ES', 'FE', 'FEA', 'FEM', 'DS') THEN
        UPDATE korva_nfe.nota_fiscal n
           SET numero_documento = e.nota_entrada, serie = e.serie, data_emissao = e.data_emissao,
               valor_total = e.valor_total, codigo_empresa = e.codigo_empresa
          FROM korva_mat.nota_entrada e
         WHERE e.sequencial_nota_entrada = p_sequencial_nota
           AND n.sequencial_nota = p_sequencial_nota AND n.origem = p_origem;
    ELSE
        RAISE EXCEPTION 'Origem de nota fiscal desconhecida: %.', p_origem;
    END IF;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    IF v_linhas = 0 THEN
        RAISE EXCEPTION 'NF-e da nota % (origem %) não encontrada.', p_sequencial_nota, p_origem;
    END IF;
END
$$;
