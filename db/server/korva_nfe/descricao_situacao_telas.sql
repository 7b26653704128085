-- Caption and colour of a screen situation code (korva_nfe.situacao_tela);
-- an unknown code comes back as it is, in the window text colour.
CREATE OR REPLACE PROCEDURE korva_nfe.descricao_situacao_telas(INOUT situacao varchar, OUT cor_label varchar)
LANGUAGE plpgsql AS $$
DECLARE
    v_descricao varchar;
    v_cor varchar;
BEGIN
    SELECT t.descricao, t.cor_label INTO v_descricao, v_cor
      FROM korva_nfe.situacao_tela t
     WHERE t.situacao = descricao_situacao_telas.situacao;
    IF FOUND THEN
        situacao := v_descricao;
        cor_label := coalesce(v_cor, 'clWindowText');
    ELSE
        cor_label := 'clWindowText';
    END IF;
END
$$;
